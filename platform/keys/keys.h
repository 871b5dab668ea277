// The PC's key codes as the programs read them (plat::Key): the scan codes
// of the keys the decoders, the toolkit and the dialogs name, and the
// characters some of those keys type. One set for all of them.
#pragma once

namespace plat::keys {

// Scan codes.
inline constexpr unsigned char kEsc = 0x01;
inline constexpr unsigned char kBackspace = 0x0E;
inline constexpr unsigned char kTab = 0x0F;
inline constexpr unsigned char kEnter = 0x1C;
inline constexpr unsigned char kSpace = 0x39;
inline constexpr unsigned char kF1 = 0x3B;  // F1 to F10 follow in order
inline constexpr unsigned char kF10 = 0x44;
inline constexpr unsigned char kShiftF1 = 0x54;  // and Shift, Ctrl, Alt with F1 to F10
inline constexpr unsigned char kCtrlF1 = 0x5E;
inline constexpr unsigned char kAltF1 = 0x68;
inline constexpr unsigned char kAltF10 = 0x71;
inline constexpr unsigned char kF11 = 0x85;  // F11, F12, then Shift, Ctrl, Alt with them
inline constexpr unsigned char kShiftF11 = 0x87;
inline constexpr unsigned char kCtrlF11 = 0x89;
inline constexpr unsigned char kAltF11 = 0x8B;
inline constexpr unsigned char kHome = 0x47;
inline constexpr unsigned char kUp = 0x48;
inline constexpr unsigned char kPgUp = 0x49;
inline constexpr unsigned char kLeft = 0x4B;
inline constexpr unsigned char kCentre = 0x4C;
inline constexpr unsigned char kRight = 0x4D;
inline constexpr unsigned char kEnd = 0x4F;
inline constexpr unsigned char kDown = 0x50;
inline constexpr unsigned char kPgDn = 0x51;
inline constexpr unsigned char kIns = 0x52;
inline constexpr unsigned char kDel = 0x53;

// The scan codes of the letter keys, 'A' to 'Z'.
inline constexpr unsigned char kLetterScan[26] = {
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
// The scan code of a capital letter's key.
constexpr unsigned char letterScan(char capital) { return kLetterScan[capital - 'A']; }

// Characters the keys type.
inline constexpr unsigned char kCharBackspace = 8;
inline constexpr unsigned char kCharTab = 9;
inline constexpr unsigned char kCharEnter = 13;
inline constexpr unsigned char kCharEsc = 27;

}  // namespace plat::keys
