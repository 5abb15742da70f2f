/*
 * Decodes terminal input one byte at a time through a small state machine: the current mode picks
 * the handler, and the handler may change the mode for the next byte. Plain bytes become keys at
 * once, while ESC opens a sequence whose final byte is looked up in the tables below. Mode, CR
 * flag and collected parameters outlive each call, so a sequence split between two reads decodes
 * as if it had come whole. A caller has to report silence or the end of input, since an ESC alone
 * can't be told from the start of a sequence.
 */
#include "console/keys.h"

#include <string_view>

namespace tarn {

namespace {

/// The arrows, Home and End: the final bytes that ESC [ and ESC O share.
std::uint16_t cursorKey(std::uint8_t final) {
  switch (final) {
    case 'A':
      return key::kUp;
    case 'B':
      return key::kDown;
    case 'C':
      return key::kRight;
    case 'D':
      return key::kLeft;
    case 'H':
      return key::kHome;
    case 'F':
      return key::kEnd;
    default:
      return 0;
  }
}

/// The key of a complete CSI sequence: `body` is what came between ESC [ and
/// the final byte. 0 when the program has no key for it.
std::uint16_t csiKey(std::string_view body, std::uint8_t final) {
  if (body.empty()) return cursorKey(final);
  // The whole body must match, so a sequence with modifiers such as ESC [ 1;5A or ESC [ 3;5~ gives
  // 0.
  if (final != '~') return 0;
  struct Tilde {
    std::string_view number;
    std::uint16_t key;
  };
  static constexpr Tilde kTilde[] = {
      {"1", key::kHome}, {"2", key::kInsert}, {"3", key::kDelete}, {"4", key::kEnd},
      {"5", key::kPgUp}, {"6", key::kPgDn},   {"7", key::kHome},   {"8", key::kEnd},
      {"11", key::kF1},  {"12", key::kF2},    {"13", key::kF3},    {"14", key::kF4},
      {"15", key::kF5},  {"17", key::kF6},    {"18", key::kF7},    {"19", key::kF8},
      {"20", key::kF9},  {"21", key::kF10},
  };
  for (const Tilde& t : kTilde)
    if (t.number == body) return t.key;
  return 0;
}

/// The key of ESC O and `final` (40h to 7Eh); 0 when there is none.
std::uint16_t ss3Key(std::uint8_t final) {
  switch (final) {
    case 'P':
      return key::kF1;
    case 'Q':
      return key::kF2;
    case 'R':
      return key::kF3;
    case 'S':
      return key::kF4;
    default:
      return cursorKey(final);
  }
}

// Drops the 0 by which the lookups say "no key". A NUL byte in ground mode is pushed directly, so
// it does come out as key word 0.
void emit(std::uint16_t key, std::vector<std::uint16_t>& keys) {
  if (key != 0) keys.push_back(key);
}

}  // namespace

void KeyDecoder::feed(const std::uint8_t* bytes, std::size_t size,
                      std::vector<std::uint16_t>& keys) {
  for (std::size_t i = 0; i < size; ++i) {
    std::uint8_t b = bytes[i];
    switch (mode_) {
      case Mode::Ground:
        ground(b, keys);
        break;
      case Mode::Escape:
        escape(b, keys);
        break;
      case Mode::Csi:
        csi(b, keys);
        break;
      case Mode::CsiBracket:
        csiBracket(b, keys);
        break;
      case Mode::Ss3:
        ss3(b, keys);
        break;
    }
  }
}

void KeyDecoder::ground(std::uint8_t b, std::vector<std::uint16_t>& keys) {
  bool afterCr = lastWasCr_;
  // Updated on every ground byte, so CR LF LF gives two Enters: the first LF clears the flag.
  lastWasCr_ = b == '\r';
  switch (b) {
    case key::kEscCode:
      mode_ = Mode::Escape;
      break;
    case '\r':
      keys.push_back(key::kEnter);
      break;
    case '\n':
      if (!afterCr) keys.push_back(key::kEnter);
      break;
    case key::kBackspaceCode:
    case key::kDeleteCode:
      keys.push_back(key::kBackspace);
      break;
    case key::kCtrlCCode:
      keys.push_back(key::kEsc);
      break;
    default:
      keys.push_back(b);
      break;
  }
}

void KeyDecoder::escape(std::uint8_t b, std::vector<std::uint16_t>& keys) {
  if (b == '[') {
    mode_ = Mode::Csi;
    csiLength_ = 0;
  } else if (b == 'O') {
    mode_ = Mode::Ss3;
  } else {
    // ESC ESC [ A thus gives ESC and then Up, as the second ESC opens a sequence of its own.
    keys.push_back(key::kEsc);
    restart(b, keys);
  }
}

void KeyDecoder::csi(std::uint8_t b, std::vector<std::uint16_t>& keys) {
  if (b < 0x20 || b > 0x7E) {
    restart(b, keys);
  } else if (b == '[' && csiLength_ == 0) {
    mode_ = Mode::CsiBracket;
  } else if (b < 0x40) {
    if (csiLength_ < kCsiKept) params_[csiLength_] = b;
    // Counts on past the kept bytes, so the final byte can tell that the sequence was too long and
    // drop it.
    ++csiLength_;
  } else {
    mode_ = Mode::Ground;
    if (csiLength_ <= kCsiKept)
      emit(csiKey({reinterpret_cast<const char*>(params_), csiLength_}, b), keys);
  }
}

void KeyDecoder::csiBracket(std::uint8_t b, std::vector<std::uint16_t>& keys) {
  if (b < 0x20 || b > 0x7E) {
    restart(b, keys);
    return;
  }
  mode_ = Mode::Ground;
  static constexpr std::uint16_t kFunction[] = {key::kF1, key::kF2, key::kF3, key::kF4, key::kF5};
  if (b >= 'A' && b <= 'E') keys.push_back(kFunction[b - 'A']);
}

void KeyDecoder::ss3(std::uint8_t b, std::vector<std::uint16_t>& keys) {
  if (b < 0x40 || b > 0x7E) {
    restart(b, keys);
    return;
  }
  mode_ = Mode::Ground;
  emit(ss3Key(b), keys);
}

void KeyDecoder::restart(std::uint8_t b, std::vector<std::uint16_t>& keys) {
  // The mode is set first because ground may change it again, when `b` is itself an ESC.
  mode_ = Mode::Ground;
  lastWasCr_ = false;
  ground(b, keys);
}

void KeyDecoder::endOfInput(std::vector<std::uint16_t>& keys) {
  if (mode_ == Mode::Escape) keys.push_back(key::kEsc);
  mode_ = Mode::Ground;
}

void KeyDecoder::timeout(std::vector<std::uint16_t>& keys) {
  // A sequence already past its ESC keeps its mode, so its late bytes are not taken for typed
  // characters.
  if (mode_ != Mode::Escape) return;
  keys.push_back(key::kEsc);
  mode_ = Mode::Ground;
}

bool KeyDecoder::escapePending() const { return mode_ == Mode::Escape; }

}  // namespace tarn
