#include "html/page_conversion.h"

#include <iconv.h>
#include <sys/mman.h>

#include <cerrno>
#include <cstring>

#include "html/utf8.h"

namespace tarn::html {

namespace {

/// The name by which glibc's iconv knows `encoding`; null where it has none.
const char* iconvName(Encoding encoding) {
  switch (encoding) {
    case Encoding::ibm866:
      return "IBM866";
    case Encoding::iso8859_2:
      return "ISO-8859-2";
    case Encoding::iso8859_3:
      return "ISO-8859-3";
    case Encoding::iso8859_4:
      return "ISO-8859-4";
    case Encoding::iso8859_5:
      return "ISO-8859-5";
    case Encoding::iso8859_6:
      return "ISO-8859-6";
    case Encoding::iso8859_7:
      return "ISO-8859-7";
    case Encoding::iso8859_8:
    case Encoding::iso8859_8i:
      return "ISO-8859-8";
    case Encoding::iso8859_10:
      return "ISO-8859-10";
    case Encoding::iso8859_13:
      return "ISO-8859-13";
    case Encoding::iso8859_14:
      return "ISO-8859-14";
    case Encoding::iso8859_15:
      return "ISO-8859-15";
    case Encoding::iso8859_16:
      return "ISO-8859-16";
    case Encoding::koi8r:
      return "KOI8-R";
    case Encoding::koi8u:
      return "KOI8-U";
    case Encoding::macintosh:
      return "MACINTOSH";
    case Encoding::windows874:
      return "WINDOWS-874";
    case Encoding::windows1250:
      return "CP1250";
    case Encoding::windows1251:
      return "CP1251";
    case Encoding::windows1252:
      return "CP1252";
    case Encoding::windows1253:
      return "CP1253";
    case Encoding::windows1254:
      return "CP1254";
    case Encoding::windows1255:
      return "CP1255";
    case Encoding::windows1256:
      return "CP1256";
    case Encoding::windows1257:
      return "CP1257";
    case Encoding::windows1258:
      return "CP1258";
    case Encoding::xMacCyrillic:
      return "MAC-CYRILLIC";
    case Encoding::gbk:
    case Encoding::gb18030:
      return "GB18030";
    case Encoding::big5:
      return "BIG5-HKSCS";
    case Encoding::eucJp:
      return "EUC-JP-MS";
    case Encoding::iso2022Jp:
      return "ISO-2022-JP";
    case Encoding::shiftJis:
      return "CP932";
    case Encoding::eucKr:
      return "CP949";
    case Encoding::utf16be:
      return "UTF-16BE";
    case Encoding::utf16le:
      return "UTF-16LE";
    case Encoding::utf8:
    case Encoding::replacement:
    case Encoding::xUserDefined:
      return nullptr;
  }
  return nullptr;
}

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

/// Address space that loading any of the system's converters fits in: the
/// largest of them, with the tables it loads beside it, maps less than a
/// megabyte.
constexpr std::size_t kLoadRoom = std::size_t{4} << 20;

/// Whether the process could map kLoadRoom more bytes.
bool roomToLoad() {
  void* room =
      mmap(nullptr, kLoadRoom, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (room == MAP_FAILED) return false;
  munmap(room, kLoadRoom);
  return true;
}

/// The system's converter from `encoding` to UTF-8; kNoConverter when it
/// has none. Most converters are shared objects that the C library loads
/// on demand, and one it cannot map for want of address space fails as one
/// it lacks: a converter counts as lacking only where there was room to
/// load it, and OutOfMemory is thrown otherwise.
iconv_t openConverter(Encoding encoding) {
  const char* name = iconvName(encoding);
  if (name == nullptr) return kNoConverter;
  const iconv_t converter = iconv_open("UTF-8", name);
  if (converter == kNoConverter && (errno == ENOMEM || !roomToLoad())) throw OutOfMemory{};
  return converter;
}

bool isUtf16(Encoding encoding) {
  return encoding == Encoding::utf16be || encoding == Encoding::utf16le;
}

/// Whether every ASCII byte that follows an ASCII byte stands for itself:
/// in the single-byte encodings, and in the multibyte ones whose lead bytes
/// are all from 80h on.
bool keepsAscii(Encoding encoding) { return !isUtf16(encoding) && encoding != Encoding::iso2022Jp; }

/// The character the Encoding standard makes of `byte` where the converter
/// rejects it on its own.
char32_t rejected(Encoding encoding, std::uint8_t byte) {
  const bool windows = encoding == Encoding::windows874 ||
                       (encoding >= Encoding::windows1250 && encoding <= Encoding::windows1258);
  if (windows && byte >= 0x80 && byte <= 0x9F) return byte;
  if (encoding == Encoding::shiftJis && byte == 0x80) return byte;
  if ((encoding == Encoding::gbk || encoding == Encoding::gb18030) && byte == 0x80) return 0x20AC;
  return 0xFFFD;
}

/// A run of ASCII at most this long goes through the converter with the
/// bytes around it, so that one call of the converter takes at least as
/// many bytes.
constexpr std::ptrdiff_t kShortRun = 16;

/// Where the bytes for the converter that begin at `from` (a byte from 80h
/// on) end: behind the first byte of the next run of ASCII longer than
/// kShortRun, as that byte may still belong to a character before it, or
/// at `end`.
const std::uint8_t* stretchEnd(const std::uint8_t* from, const std::uint8_t* end) {
  for (const std::uint8_t* p = from;;) {
    while (p != end && *p >= 0x80) ++p;
    if (p == end) return end;
    const std::uint8_t* const run = skipAscii(p, end);
    if (run == end || run - p > kShortRun) return p + 1;
    p = run;
  }
}

/// Converts bytes into `out`, U+FFFD or the standard's character for what
/// the converter rejects; every byte rejected when there is no converter.
class Converter {
 public:
  Converter(iconv_t converter, Encoding encoding, std::vector<std::uint8_t>& out, Memory& memory)
      : converter_(converter), encoding_(encoding), out_(out), memory_(memory) {}

  void convert(const std::uint8_t* from, std::size_t length) {
    char* in = reinterpret_cast<char*>(const_cast<std::uint8_t*>(from));
    std::size_t left = length;
    while (left > 0) {
      // Room for the whole rest when it grows by half, and for a character.
      const std::size_t used = out_.size();
      const std::size_t wanted = used + left + left / 2 + 16;
      reserveThrough(memory_, out_, wanted);
      out_.resize(wanted);
      char* to = reinterpret_cast<char*>(out_.data() + used);
      std::size_t room = out_.size() - used;
      const bool failed = converter_ == kNoConverter ||
                          iconv(converter_, &in, &left, &to, &room) == static_cast<std::size_t>(-1);
      const int error = converter_ == kNoConverter ? EILSEQ : errno;
      out_.resize(out_.size() - room);
      if (!failed) return;
      if (error == E2BIG) continue;
      // The bytes at `in` are no character, or one cut short at the end.
      const std::size_t unit = std::min<std::size_t>(isUtf16(encoding_) ? 2 : 1, left);
      std::uint8_t character[4];
      const auto* byte = reinterpret_cast<const std::uint8_t*>(in);
      appendThrough(memory_, out_,
                    Bytes(character, encodeUtf8(rejected(encoding_, *byte), character)));
      if (error == EINVAL) return;
      in += unit;
      left -= unit;
    }
  }

 private:
  iconv_t converter_;
  Encoding encoding_;
  std::vector<std::uint8_t>& out_;
  Memory& memory_;
};

/// Appends `bytes` converted by `converter` (which may be none) to `out`.
void convertWith(iconv_t converter, Bytes bytes, Encoding encoding, std::vector<std::uint8_t>& out,
                 Memory& memory) {
  Converter convert(converter, encoding, out, memory);
  if (!keepsAscii(encoding)) {
    convert.convert(bytes.data(), bytes.size());
    return;
  }
  const std::uint8_t* const end = bytes.data() + bytes.size();
  for (const std::uint8_t* p = bytes.data(); p != end;) {
    const std::uint8_t* const ascii = skipAscii(p, end);
    appendThrough(memory, out, Bytes(p, ascii));
    p = stretchEnd(ascii, end);
    convert.convert(ascii, static_cast<std::size_t>(p - ascii));
  }
}

/// Closes a converter when it goes out of scope.
struct Closer {
  iconv_t converter;
  ~Closer() {
    if (converter != kNoConverter) iconv_close(converter);
  }
};

}  // namespace

bool convertToUtf8(Bytes bytes, Encoding encoding, std::vector<std::uint8_t>& out, Memory& memory) {
  if (encoding == Encoding::utf8) {
    appendRepairedUtf8(bytes, out, memory);
    return true;
  }
  const Closer converter{openConverter(encoding)};
  if (converter.converter == kNoConverter) return false;
  convertWith(converter.converter, bytes, encoding, out, memory);
  return true;
}

PageText readPageText(Bytes page, std::vector<std::uint8_t>& out, Memory& memory) {
  PageText read;
  read.found = findPageEncoding(page);
  const Bytes body = page.subspan(read.found.markLength);
  out.clear();
  if (read.found.encoding == Encoding::utf8) {
    if (read.found.source == EncodingSource::utf8Text || isUtf8(body)) {
      read.text = body;
      return read;
    }
    appendRepairedUtf8(body, out, memory);
  } else if (!convertToUtf8(body, read.found.encoding, out, memory)) {
    read.unsupported = true;
    const Closer converter{openConverter(Encoding::windows1252)};
    convertWith(converter.converter, body, Encoding::windows1252, out, memory);
  }
  read.text = out;
  return read;
}

}  // namespace tarn::html
