// Key codes, console-style reading and the polled mouse.
#include "fixture.h"
#include "teclado.h"

namespace {

using Input = HeadlessTest;
using namespace utils;
namespace keys = plat::keys;

// None of these calls waits for a key. Since 0 is also what Get_Ascii_Key gives for a key without
// a character, only Key_Waiting tells the two cases apart.
TEST_F(Input, NothingWaitingGivesZeroAtOnce) {
  EXPECT_EQ(Get_Scan_Code(), 0);
  EXPECT_EQ(Get_Ascii_Key(), 0);
  EXPECT_FALSE(Key_Waiting());
  EXPECT_EQ(Get_Char(), 0);
}

// Each read takes a whole key, whichever half it returns: reading the scan code of 'a' drops its
// character too, so the next call is already at F1.
TEST_F(Input, KeysAreTakenInOrder) {
  hl.key(keys::scanOf('a'), 'a');
  hl.key(keys::kF(1));
  teclado::Pulsa(hl, teclado::kEnter);
  EXPECT_EQ(Get_Scan_Code(), keys::scanOf('a'));
  EXPECT_EQ(Get_Ascii_Key(), 0);  // F1 has no character
  EXPECT_EQ(Get_Ascii_Key(), 13);
  EXPECT_EQ(Get_Scan_Code(), 0);
}

TEST_F(Input, ToScanCode) {
  // A stands for Alt. It changes the code of digits only, and not in campos, where '1' gives its
  // plain code either way.
  const bool altDigits = !IsProgram("campos");
  struct Case {
    unsigned char ch;
    int A;
    unsigned char code;
  } cases[] = {
      {'e', 0, keys::scanOf('E')},
      {'E', 1, keys::scanOf('E')},
      {'a', 0, keys::scanOf('A')},
      {'z', 1, keys::scanOf('Z')},
      {'M', 0, keys::scanOf('M')},
      {'1', 0, keys::scanOf('1')},
      {'9', 0, keys::scanOf('9')},
      {'0', 0, keys::scanOf('0')},
      {'1', 1, altDigits ? keys::altDigitScan('1') : keys::scanOf('1')},
      {'0', 1, altDigits ? keys::altDigitScan('0') : keys::scanOf('0')},
      {' ', 0, 0},
      {'&', 1, 0},
      {'.', 0, 0},
      {0xF0, 1, 0},
      {0xA4, 0, 0},
      {'{', 0, 0},
      {'`', 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(To_Scan_Code(c.ch, c.A), c.code) << "'" << c.ch << "' A=" << c.A;
}

TEST_F(Input, EveryLetterHasItsOwnCode) {
  bool seen[256] = {};
  for (unsigned char c = 'a'; c <= 'z'; ++c) {
    const unsigned char code = To_Scan_Code(c, 0);
    EXPECT_NE(code, 0);
    EXPECT_FALSE(seen[code]) << c;
    seen[code] = true;
    // In ASCII a capital is 32 below its small letter ('a' 97, 'A' 65). Neither the case nor A may
    // change the code.
    EXPECT_EQ(To_Scan_Code(static_cast<unsigned char>(c - 32), 1), code);
  }
}

// Alt belongs to the key taken last, so keys typed ahead keep their own:
// Alt+4 then 3 arriving together are Alt+4, then a plain 3.
TEST_F(Input, AltIsTheAltOfTheKeyTakenLast) {
  EXPECT_EQ(Get_Control_Keys(0x08), 0u);
  hl.key(keys::scanOf('4'), 0, true);
  hl.key(keys::scanOf('3'), '3');
  hl.key(keys::scanOf('X'), 0, true);
  EXPECT_EQ(Get_Control_Keys(0x08), 0u) << "nothing taken yet";
  EXPECT_EQ(Get_Scan_Code(), keys::scanOf('4'));
  EXPECT_NE(Get_Control_Keys(0x08), 0u);
  EXPECT_EQ(Get_Control_Keys(0x04), 0u);  // only the bits asked for
  // Taking the 3 clears Alt although Alt+X is already waiting behind it.
  EXPECT_EQ(Get_Scan_Code(), keys::scanOf('3'));
  EXPECT_EQ(Get_Control_Keys(0x08), 0u);
  EXPECT_EQ(Get_Scan_Code(), keys::scanOf('X'));
  EXPECT_NE(Get_Control_Keys(0x08), 0u);
  EXPECT_NE(Get_Control_Keys(0x08), 0u) << "until the next key is taken";
}

TEST_F(Input, ConsoleReadingAnnouncesExtendedKeysWithZero) {
  hl.key(keys::scanOf('a'), 'a');
  hl.key(keys::kUp);                   // no character
  hl.key(keys::scanOf('A'), 0, true);  // Alt+A: no character either
  teclado::Pulsa(hl, teclado::kBorra);
  std::vector<int> got;
  while (Key_Waiting()) got.push_back(Get_Char());
  // Four keys give six values: a key without a character takes two reads, 0 and then its scan
  // code, while 'a' and Backspace (8) take one.
  EXPECT_EQ(got, (std::vector<int>{'a', 0, keys::kUp, 0, keys::scanOf('A'), 8}));
}

TEST_F(Input, MouseInitWithAndWithoutAMouse) {
  for (bool present : {true, false}) {
    hl.mousePresent = present;
    hl.mouseX = hl.mouseY = 9;
    // Values that MouseInit would not leave, so the checks below show that it clears the readings
    // even when there is no mouse.
    MouseX = MouseY = LB = RB = 5;
    MouseInit();
    EXPECT_EQ(Instalado, present ? 1 : 0);
    EXPECT_EQ(MouseX, 0);
    EXPECT_EQ(MouseY, 0);
    EXPECT_EQ(LB, 0);
    EXPECT_EQ(RB, 0);
    EXPECT_EQ(hl.mouseX, present ? 1 : 9);  // placed on (1, 1) only with a mouse
    EXPECT_FALSE(hl.mouseShown);
  }
}

TEST_F(Input, ShowAndHideAreIdempotent) {
  MouseInit();
  MouseShow();
  EXPECT_EQ(Activo, 1);
  MouseHide();
  // Hiding twice must not need two shows: the pointer is a plain on/off state, not a count of
  // nested hides.
  MouseHide();
  EXPECT_EQ(Activo, 0);
  EXPECT_FALSE(hl.mouseShown);
  MouseShow();
  EXPECT_EQ(Activo, 1);
  EXPECT_TRUE(hl.mouseShown);
}

TEST_F(Input, WithoutAMouseNothingMoves) {
  hl.mousePresent = false;
  MouseInit();
  MouseShow();
  EXPECT_EQ(Activo, 0);
  hl.mouse(10, 10, true);
  MouseActualiza();
  EXPECT_EQ(LB, 0);
  EXPECT_EQ(MouseX, 0);
  EXPECT_EQ(MouseY, 0);
  MousePos(5, 5);
  // The pointer is still at 1, moved neither by MousePos nor by the event at 10.
  EXPECT_EQ(hl.mouseX, 1);
}

// Screen cells count from 1, and a 0 is raised to 1 on each axis by itself: (0, 7) becomes (1, 7).
TEST_F(Input, PointerPlacement) {
  MouseInit();
  struct Case {
    int mx, my, x, y;
  } cases[] = {{0, 0, 1, 1}, {80, 25, 80, 25}, {0, 7, 1, 7}, {12, 0, 12, 1}};
  for (const auto& c : cases) {
    MousePos(c.mx, c.my);
    EXPECT_EQ(hl.mouseX, c.x);
    EXPECT_EQ(hl.mouseY, c.y);
  }
  EXPECT_EQ(MouseX, 0);  // placing does not read
}

// Readings are held within columns 1 to 80 and rows 1 to 25, so (120, 40) reads as (80, 25), and
// the button is still reported.
TEST_F(Input, ReadingsAreKeptOnTheScreen) {
  MouseInit();
  struct Case {
    int x, y, mx, my;
  } cases[] = {{80, 25, 80, 25}, {1, 1, 1, 1}, {0, 0, 1, 1}, {120, 40, 80, 25}, {40, 12, 40, 12}};
  for (const auto& c : cases) {
    hl.mouse(c.x, c.y, false, true);
    MouseActualiza();
    EXPECT_EQ(MouseX, c.mx);
    EXPECT_EQ(MouseY, c.my);
    EXPECT_EQ(RB, 1);
    EXPECT_EQ(LB, 0);
  }
}

// MouseActualiza takes one waiting event per call. Events in a row merge only while the buttons
// stay the same, so a press and its release arriving between two polls are not lost. Here six
// events become four readings: motion to (11, 5), press there, drag to (13, 7), release.
TEST_F(Input, AQuickClickIsSeenAsPressThenRelease) {
  MouseInit();
  hl.mouse(10, 5, false);  // motion
  hl.mouse(11, 5, false);  // motions in a row merge
  hl.mouse(11, 5, true);   // press
  hl.mouse(12, 6, true);   // drag, seen after the press
  hl.mouse(13, 7, true);   // merged with the drag before it
  hl.mouse(13, 7, false);  // release
  MouseActualiza();
  EXPECT_EQ(LB, 0);
  EXPECT_EQ(MouseX, 11);
  MouseActualiza();
  EXPECT_EQ(LB, 1);
  EXPECT_EQ(MouseX, 11) << "the press is seen where it happened";
  // The two drag steps arrive as one reading with the later position, so (12, 6) is not seen.
  MouseActualiza();
  EXPECT_EQ(LB, 1);
  EXPECT_EQ(MouseX, 13);
  EXPECT_EQ(MouseY, 7);
  MouseActualiza();
  EXPECT_EQ(LB, 0);
  MouseActualiza();  // nothing new: the state stays
  EXPECT_EQ(LB, 0);
  EXPECT_EQ(MouseX, 13);
}

}  // namespace
