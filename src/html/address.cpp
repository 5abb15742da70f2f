#include "html/address.h"

#include <algorithm>

#include "core/text.h"

namespace tarn::html {

namespace {

using Bytes = std::span<const std::uint8_t>;

/// The parts of an address (RFC 3986, section 3), each with whether it is
/// there at all, as an empty query differs from none.
struct Parts {
  Bytes scheme;
  Bytes authority;
  Bytes path;
  Bytes query;
  Bytes fragment;
  bool hasScheme = false;
  bool hasAuthority = false;
  bool hasQuery = false;
  bool hasFragment = false;
};

std::size_t findAny(Bytes bytes, std::size_t from, std::string_view stops) {
  for (std::size_t i = from; i < bytes.size(); ++i)
    if (stops.find(static_cast<char>(bytes[i])) != std::string_view::npos) return i;
  return bytes.size();
}

Parts split(Bytes address) {
  Parts parts;
  const std::size_t n = address.size();
  std::size_t i = 0;
  if (std::size_t scheme = schemeLength(address)) {
    parts.scheme = address.first(scheme);
    parts.hasScheme = true;
    i = scheme + 1;
  }
  if (i + 1 < n && address[i] == '/' && address[i + 1] == '/') {
    const std::size_t end = findAny(address, i + 2, "/?#");
    parts.authority = address.subspan(i + 2, end - i - 2);
    parts.hasAuthority = true;
    i = end;
  }
  std::size_t end = findAny(address, i, "?#");
  parts.path = address.subspan(i, end - i);
  i = end;
  if (i < n && address[i] == '?') {
    end = findAny(address, i + 1, "#");
    parts.query = address.subspan(i + 1, end - i - 1);
    parts.hasQuery = true;
    i = end;
  }
  if (i < n && address[i] == '#') {
    parts.fragment = address.subspan(i + 1);
    parts.hasFragment = true;
  }
  return parts;
}

void append(std::vector<std::uint8_t>& out, Bytes bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}
void append(std::vector<std::uint8_t>& out, std::string_view text) {
  out.insert(out.end(), text.begin(), text.end());
}

bool isSegment(Bytes segment, std::string_view dots) {
  return segment.size() == dots.size() && std::equal(segment.begin(), segment.end(), dots.begin());
}

/// Writes a path segment by segment, removing its dot segments (RFC 3986,
/// section 5.2.4): "." is dropped, ".." drops the segment before it. Every
/// segment but the last is written followed by its '/', so the path written
/// so far ends with '/' whenever a ".." comes.
class DotRemover {
 public:
  DotRemover(std::vector<std::uint8_t>& out, bool rooted, bool keepParents)
      : out_(out), keepParents_(keepParents) {
    if (rooted) out_.push_back('/');
    start_ = out_.size();
  }

  /// Writes the segments of `path` from `from` on: each that ends with a
  /// '/', and, when `last`, the one after the last '/' too.
  void segments(Bytes path, std::size_t from, bool last) {
    while (from <= path.size()) {
      std::size_t slash = from;
      while (slash < path.size() && path[slash] != '/') ++slash;
      const bool final = slash == path.size();
      if (final && !last) return;
      segment(path.subspan(from, slash - from), final);
      from = slash + 1;
    }
  }

 private:
  void segment(Bytes segment, bool last) {
    if (isSegment(segment, ".")) return;
    if (isSegment(segment, "..")) {
      up();
      return;
    }
    append(out_, segment);
    if (!last) out_.push_back('/');
  }

  /// Drops the last segment written, with its '/'. Above the path's start a
  /// rooted path stays at its root; a path from a folder climbs on.
  void up() {
    const std::size_t end = out_.size();
    std::size_t from = end;
    if (from > start_) --from;
    while (from > start_ && out_[from - 1] != '/') --from;
    const bool climbed = end - from == 3 && out_[from] == '.' && out_[from + 1] == '.';
    if (from == end || climbed) {
      if (keepParents_) append(out_, "../");
      return;
    }
    out_.resize(from);
  }

  std::vector<std::uint8_t>& out_;
  const bool keepParents_;
  std::size_t start_;
};

/// Whether the first segment of `path` (up to its first '/') holds a ':'.
bool hasColonInFirstSegment(Bytes path) {
  for (const std::uint8_t c : path) {
    if (c == '/') return false;
    if (c == ':') return true;
  }
  return false;
}

}  // namespace

std::size_t schemeLength(Bytes address) {
  if (address.empty() || !isAsciiLetter(address[0])) return 0;
  for (std::size_t i = 1; i < address.size(); ++i) {
    const std::uint8_t c = address[i];
    if (c == ':') return i;
    if (!isAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return 0;
  }
  return 0;
}

void resolveReference(Bytes base, Bytes reference, std::vector<std::uint8_t>& out, Memory& memory) {
  reserveThrough(memory, out, out.size() + base.size() + reference.size() + 2);
  const Parts r = split(reference);
  const Parts b = r.hasScheme ? Parts{} : split(base);
  const Parts& schemeFrom = r.hasScheme ? r : b;
  if (schemeFrom.hasScheme) {
    append(out, schemeFrom.scheme);
    out.push_back(':');
  }
  const Parts& authorityFrom = r.hasScheme || r.hasAuthority ? r : b;
  if (authorityFrom.hasAuthority) {
    append(out, "//");
    append(out, authorityFrom.authority);
  }
  const bool fromFolder = !schemeFrom.hasScheme && !authorityFrom.hasAuthority;
  const std::size_t pathAt = out.size();
  const Parts* queryFrom = &r;
  if (r.hasScheme || r.hasAuthority || (!r.path.empty() && r.path[0] == '/')) {
    const bool rooted = !r.path.empty() && r.path[0] == '/';
    DotRemover path(out, rooted, false);
    path.segments(r.path, rooted ? 1 : 0, true);
  } else if (r.path.empty()) {
    append(out, b.path);
    if (!r.hasQuery) queryFrom = &b;
  } else {
    // The merged path: the base's path up to its last '/', then the
    // reference's; "/" and the reference's when the base has an authority
    // and no path.
    std::size_t folderEnd = b.path.size();
    while (folderEnd > 0 && b.path[folderEnd - 1] != '/') --folderEnd;
    const Bytes folder = b.path.first(folderEnd);
    const bool rooted = (b.hasAuthority && b.path.empty()) || (!folder.empty() && folder[0] == '/');
    DotRemover path(out, rooted, fromFolder && !rooted);
    path.segments(folder, rooted && !folder.empty() ? 1 : 0, false);
    path.segments(r.path, 0, true);
  }
  if (fromFolder && out.size() == pathAt) append(out, "./");
  // A path from a folder whose first segment holds a ':' would read as a
  // scheme ("news:x.html"); "./" in front keeps it a path.
  if (fromFolder && hasColonInFirstSegment(Bytes(out).subspan(pathAt)))
    out.insert(out.begin() + static_cast<std::ptrdiff_t>(pathAt), {'.', '/'});
  if (queryFrom->hasQuery) {
    out.push_back('?');
    append(out, queryFrom->query);
  }
  if (r.hasFragment) {
    out.push_back('#');
    append(out, r.fragment);
  }
}

}  // namespace tarn::html
