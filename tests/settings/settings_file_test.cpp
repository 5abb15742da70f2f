/*
 * Fixes the byte layout of the settings file and how loading and saving behave when the file is
 * short, long, damaged or out of reach. The first tests call encodeSettings and decodeSettings on
 * plain bytes; the later ones go through loadSettings and saveSettings on a Rig, whose file system
 * can be told to fail at a given operation. The last test starts the whole program with a saved
 * file and reads the result off the screen.
 */
#include "settings/settings_file.h"

#include <gtest/gtest.h>

#include <string>

#include "console/keys.h"
#include "shell/program.h"
#include "support/rig.h"

namespace tarn {
namespace {

using test::Rig;

// Builds the string byte by byte because the images hold zeros: a plain literal turned into a
// std::string would end at the first one.
std::string bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s.push_back(static_cast<char>(v));
  return s;
}

const std::string kDosImage = bytes({0, 0, 1, 0, 1, 0, 0, 0, '0', '0', '0', '0', 0, 0, 1, 0, 4, 0});
const std::string kDefaultImage = kDosImage + bytes({0, 0});

TEST(Settings, DefaultsEncodeAsTheFirstRunWritesThem) {
  auto image = encodeSettings(Settings{});
  EXPECT_EQ(std::string(image.begin(), image.end()), kDefaultImage);
}

TEST(Settings, WordsAreLittleEndianAndSigned) {
  Settings s;
  // As a 16-bit word -2 is 0xFFFE, so the low byte FE comes first and FF second. The link type is
  // the word at offsets 16 and 17.
  s.lastAppNumber = -2;
  s.urlType = 0x1234;
  s.counterDigits = {'0', '1', '5', '0'};
  s.counterDigitsMinusOne = 2;
  auto image = encodeSettings(s);
  EXPECT_EQ(image[0], 0xFE);
  EXPECT_EQ(image[1], 0xFF);
  EXPECT_EQ(image[16], 0x34);
  EXPECT_EQ(image[17], 0x12);
  EXPECT_EQ(decodeSettings(image), s);
}

TEST(Settings, TheOutputWordStandsAfterTheDosProgramsEighteenBytes) {
  Settings today;
  today.outputStyle = kTodayStyle;
  const auto image = encodeSettings(today);
  EXPECT_EQ(std::string(image.begin(), image.end()), kDosImage + bytes({1, 0}));

  Settings stray;
  stray.outputStyle = 7;
  // The output word counts only when both its bytes are there. With 19 bytes the lone 1 is
  // dropped; filling up its high byte from the defaults, as the other words do, would have given
  // 1, which is kTodayStyle.
  const struct {
    std::string file;
    Settings expected;
  } cases[] = {
      {kDosImage, Settings{}},
      {kDosImage + bytes({1}), Settings{}},  // shorter than 20 bytes: CLASSIC
      {kDosImage + bytes({1, 0}), today},
      {kDosImage + bytes({1, 0, 9, 9}), today},
      {kDosImage + bytes({7, 0}), stray},  // kept as it is, and works as CLASSIC
  };
  for (const auto& c : cases) {
    const std::span file(reinterpret_cast<const std::uint8_t*>(c.file.data()), c.file.size());
    EXPECT_EQ(decodeSettings(file), c.expected) << c.file.size() << " bytes";
  }
  // The stray 7 survives decoding but is not today's style, so the next style after it is today's,
  // just as after the classic one.
  EXPECT_FALSE(isToday(stray.outputStyle));
  EXPECT_EQ(nextOutputStyle(kClassicStyle), kTodayStyle);
  EXPECT_EQ(nextOutputStyle(kTodayStyle), kClassicStyle);
  EXPECT_EQ(nextOutputStyle(7), kTodayStyle);
}

TEST(Settings, ShortFileTakesMissingBytesFromTheDefaults) {
  const struct {
    std::string file;
    Settings expected;
  } cases[] = {
      {"", Settings{}},
      {bytes({7}),
       [] {
         Settings s;
         s.lastAppNumber = 7;
         return s;
       }()},
      {bytes({5, 0, 0, 0, 0}),
       [] {
         // The fifth byte is only the low half of siteSearchOption. It replaces the default 1 with
         // 0, the high half stays 0 from the defaults, and the word becomes 0.
         Settings s;
         s.lastAppNumber = 5;
         s.urlWordOption = 0;
         s.siteSearchOption = 0;
         return s;
       }()},
      {kDefaultImage + "trailing bytes", Settings{}},
  };
  for (const auto& c : cases) {
    const std::span file(reinterpret_cast<const std::uint8_t*>(c.file.data()), c.file.size());
    EXPECT_EQ(decodeSettings(file), c.expected) << c.file.size() << " bytes";
  }
}

TEST(Settings, LoadTakesValuesAsTheyAre) {
  Rig rig;
  rig.files.put("tarn.cfg", bytes({0x10, 0x27, 9, 0, 2,    0,    3, 0, 'a', 'b',
                                   'c',  'd',  9, 0, 0xFF, 0xFF, 7, 0, 1,   0}));
  loadSettings(rig.files, rig.state.settings);
  const Settings& s = rig.state.settings;
  EXPECT_EQ(s.lastAppNumber, 10000);
  EXPECT_EQ(s.urlWordOption, 9);
  EXPECT_EQ(s.siteSearchOption, 2);
  EXPECT_EQ(s.appendOption, 3);
  EXPECT_EQ(std::string(s.counterDigits.begin(), s.counterDigits.end()), "abcd");
  EXPECT_EQ(s.counterDigitsMinusOne, 9);
  EXPECT_EQ(s.compressOption, -1);
  EXPECT_EQ(s.urlType, 7);
  EXPECT_EQ(s.outputStyle, kTodayStyle);
}

TEST(Settings, UnusableFilesLeaveTheDefaults) {
  Settings changed;
  changed.lastAppNumber = 41;
  auto image = encodeSettings(changed);
  const std::string file(image.begin(), image.end());

  Rig readOnly;
  // The contents are valid and hold 41, so getting the defaults shows that a file that cannot be
  // written is not used for reading either.
  readOnly.files.put("tarn.cfg", file, /*writable=*/false);
  loadSettings(readOnly.files, readOnly.state.settings);
  EXPECT_EQ(readOnly.state.settings, Settings{});

  Rig missing;
  missing.files.addFolder("tarn.cfg");
  loadSettings(missing.files, missing.state.settings);
  EXPECT_EQ(missing.state.settings, Settings{});

  for (int op = 1; op <= 3; ++op) {  // find, writable check, read
    Rig failing;
    failing.files.put("tarn.cfg", file);
    failing.files.failOperation(op);
    loadSettings(failing.files, failing.state.settings);
    EXPECT_EQ(failing.state.settings, Settings{}) << "operation " << op;
  }
}

TEST(Settings, ReadFailingPartWayCountsAsTheFileEndingThere) {
  Rig rig;
  rig.files.put("tarn.cfg", bytes({3, 0, 0, 0, 0, 0, 1, 0, '0', '0', '0', '3', 0, 0, 0, 0, 2, 0}));
  rig.files.failOperation(3);
  // Only the bytes 3, 0, 0 arrive. The 0 for siteSearchOption and the 2 for urlType lie further on
  // in the file and must not show up in the result.
  rig.files.setPartialRead(3);
  loadSettings(rig.files, rig.state.settings);
  Settings expected;
  expected.lastAppNumber = 3;
  expected.urlWordOption = 0;  // low byte from the file, high byte from the defaults
  EXPECT_EQ(rig.state.settings, expected);
}

TEST(Settings, UpperCaseFileIsReadAndReplacedUnderItsOwnName) {
  Rig rig;
  Settings s;
  s.lastAppNumber = 12;
  auto image = encodeSettings(s);
  // The extra bytes make the file longer than the settings. After the save its size must be
  // kSettingsBytes again, so the old tail may not survive.
  rig.files.put("TARN.CFG", std::string(image.begin(), image.end()) + "extra");
  loadSettings(rig.files, rig.state.settings);
  EXPECT_EQ(rig.state.settings.lastAppNumber, 12);
  rig.state.settings.lastAppNumber = 13;
  saveSettings(rig.files, rig.state.settings);
  EXPECT_FALSE(rig.files.exists("tarn.cfg"));
  EXPECT_EQ(rig.files.text("TARN.CFG").size(), kSettingsBytes);
  EXPECT_EQ(rig.files.text("TARN.CFG")[0], 13);
}

TEST(Settings, SaveFailuresAreSilentAndKeepTheOldFile) {
  for (int op = 1; op <= 2; ++op) {  // find, replace
    Rig rig;
    rig.files.put("tarn.cfg", kDefaultImage);
    // The number differs from the stored one, so a save that got through despite the failure would
    // change the file.
    rig.state.settings.lastAppNumber = 99;
    rig.files.failOperation(op);
    saveSettings(rig.files, rig.state.settings);
    EXPECT_EQ(rig.files.text("tarn.cfg"), kDefaultImage) << "operation " << op;
    EXPECT_EQ(rig.terminal.bells, 0);
  }
  Rig readOnly;
  readOnly.files.put("tarn.cfg", kDefaultImage, /*writable=*/false);
  readOnly.state.settings.lastAppNumber = 99;
  saveSettings(readOnly.files, readOnly.state.settings);
  EXPECT_EQ(readOnly.files.text("tarn.cfg"), kDefaultImage);
}

TEST(Settings, StartUpShowsTheSavedLastApp) {
  Rig rig;
  Settings s;
  s.lastAppNumber = 5;
  s.siteSearchOption = 0;
  auto image = encodeSettings(s);
  rig.files.put("tarn.cfg", std::string(image.begin(), image.end()));
  // Row 9 shows the number after the last one used, so the saved 5 stands for 6, and the keys
  // pressed bring it to 7. The label takes 12 characters from column 56, which puts the number at
  // column 68.
  rig.terminal.press({key::kUp, key::kF3, key::kEsc});
  runProgram(rig.state);
  EXPECT_EQ(rig.screen().rowText(9).substr(56, 16), "\x18\x19 Last APP=7   ");
  // The 7 on the screen never reaches the file: after leaving with Esc it still holds the saved 5.
  EXPECT_EQ(rig.files.text("tarn.cfg"), std::string(image.begin(), image.end()));
}

}  // namespace
}  // namespace tarn
