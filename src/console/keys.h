// Key words (PC BIOS scan code * 256 + character code) and the decoder that
// turns terminal bytes into them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tarn {

/// The character code of a key word: its low byte.
constexpr std::uint8_t characterOf(std::uint16_t word) {
  return static_cast<std::uint8_t>(word & 0xFF);
}

namespace key {
/// The character codes of the keys that have one, as the terminal sends
/// them and as the low byte of their key words.
constexpr std::uint8_t kEnterCode = 0x0D;
constexpr std::uint8_t kBackspaceCode = 0x08;
constexpr std::uint8_t kEscCode = 0x1B;
/// DEL, which terminals send for Backspace.
constexpr std::uint8_t kDeleteCode = 0x7F;
/// Ctrl-C, which the program takes as ESC.
constexpr std::uint8_t kCtrlCCode = 0x03;

constexpr std::uint16_t kEnter = 0x1C00 | kEnterCode;
constexpr std::uint16_t kBackspace = 0x0E00 | kBackspaceCode;
constexpr std::uint16_t kEsc = 0x0100 | kEscCode;
/// Ctrl-Z as the raw terminal gives it, a character key of its own: the
/// shell's suspend key.
constexpr std::uint16_t kCtrlZ = 0x1A;
constexpr std::uint16_t kF1 = 0x3B00;
constexpr std::uint16_t kF2 = 0x3C00;
constexpr std::uint16_t kF3 = 0x3D00;
constexpr std::uint16_t kF4 = 0x3E00;
constexpr std::uint16_t kF5 = 0x3F00;
constexpr std::uint16_t kF6 = 0x4000;
constexpr std::uint16_t kF7 = 0x4100;
constexpr std::uint16_t kF8 = 0x4200;
constexpr std::uint16_t kF9 = 0x4300;
constexpr std::uint16_t kF10 = 0x4400;
constexpr std::uint16_t kHome = 0x4700;
constexpr std::uint16_t kUp = 0x4800;
constexpr std::uint16_t kPgUp = 0x4900;
constexpr std::uint16_t kLeft = 0x4B00;
constexpr std::uint16_t kRight = 0x4D00;
constexpr std::uint16_t kEnd = 0x4F00;
constexpr std::uint16_t kDown = 0x5000;
constexpr std::uint16_t kPgDn = 0x5100;
constexpr std::uint16_t kInsert = 0x5200;
constexpr std::uint16_t kDelete = 0x5300;
}  // namespace key

/// Turns a stream of terminal bytes into key words. State is kept across
/// calls, so a sequence may arrive split over several reads.
///
/// CR and LF give Enter, a CR directly followed by LF one Enter only (however
/// the two arrive); 08h and 7Fh give Backspace; 03h (Ctrl-C) and an ESC that
/// starts no sequence give ESC. ESC [ and ESC O start the escape sequences of
/// the function, cursor and editing keys; a complete sequence the program has
/// no key for is consumed whole and gives nothing, and one cut off by a byte
/// that cannot continue it is dropped, that byte being decoded afresh. Every
/// other byte, 80h and up included, is the character key of that code.
class KeyDecoder {
 public:
  /// Decodes `size` bytes, appending every key completed to `keys`.
  void feed(const std::uint8_t* bytes, std::size_t size, std::vector<std::uint16_t>& keys);
  /// End of input: a lone pending ESC becomes the ESC key; an unfinished
  /// sequence is dropped.
  void endOfInput(std::vector<std::uint16_t>& keys);
  /// No further byte came in time: a lone pending ESC becomes the ESC key.
  /// Anything else pending stays pending.
  void timeout(std::vector<std::uint16_t>& keys);
  /// Whether a lone ESC is waiting for a byte that may continue it.
  bool escapePending() const;

 private:
  enum class Mode { Ground, Escape, Csi, CsiBracket, Ss3 };
  void ground(std::uint8_t b, std::vector<std::uint16_t>& keys);
  void escape(std::uint8_t b, std::vector<std::uint16_t>& keys);
  void csi(std::uint8_t b, std::vector<std::uint16_t>& keys);
  void csiBracket(std::uint8_t b, std::vector<std::uint16_t>& keys);
  void ss3(std::uint8_t b, std::vector<std::uint16_t>& keys);
  /// Leaves a cut-off sequence and decodes `b` as if nothing came before.
  void restart(std::uint8_t b, std::vector<std::uint16_t>& keys);

  Mode mode_ = Mode::Ground;
  /// The byte before was a CR, so an LF now belongs to its Enter.
  bool lastWasCr_ = false;
  /// The bytes of the CSI sequence after ESC [, up to the final byte; only
  /// the first kCsiKept are kept, a longer one matching no key anyway.
  static constexpr std::size_t kCsiKept = 32;
  std::uint8_t params_[kCsiKept] = {};
  std::size_t csiLength_ = 0;
};

}  // namespace tarn
