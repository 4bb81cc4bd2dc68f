// The file transfer dialogue behind the main menu's Transfer item: saves the model record to a
// new data file, restores it from a data file picked from a list, erases a data file, or
// explains itself. Data files live in the current directory, carry the simulator's extension
// (GlobalState DataExt) and hold exactly one 556-byte record; the dialogue keeps DataFileName
// and DataSaved of GlobalState up to date.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace transfer {

inline constexpr std::size_t kRecordBytes = 556;
inline constexpr std::size_t kMaxTypedName = 8;  // characters before the extension

// The menu: Save, Restore (highlighted first), Erase, Help, Quit. Rec is read and written in
// place; a failed restore leaves it as it was, and the file name of the model in memory with it.
// A save_refusal that is not empty says why Rec cannot be saved (one line, or two split at
// '\n'): until a file is restored into Rec, Save shows it in a message window, waits for a
// key or a click and writes nothing; Restore, Erase and Help work as ever. True when a file
// was restored into Rec.
bool FileTransfer(std::span<uint8_t, kRecordBytes> Rec, std::string_view save_refusal = {});
void TransferInit();  // module start-up: nothing to do

// Reads the first record of a data file into Rec. Result 0, or the error that stopped it: 2 no
// such file, 5 access denied (a directory, say), 100 fewer than 556 bytes. On an error Rec is left
// as it was. A longer file is read without complaint: its first 556 bytes are used.
int ReadRecordFile(const std::string& Name, std::span<uint8_t, kRecordBytes> Rec);

// A typed file name with the blanks at both ends removed.
std::string TrimBlanks(std::string_view S);
// Checks a trimmed, typed name (before the extension is added). Empty when it may be used;
// otherwise the short message that refuses it. A name may not be a path ("/", "\", ":"), start
// with ".", hold a wildcard, a control character or a letter outside printable ASCII (a name
// on the PC could not hold it), or be longer than 8 characters.
std::string RefusalOfName(std::string_view Name);

}  // namespace transfer
