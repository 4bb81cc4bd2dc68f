// The sheet editor: a form of captioned values inside a text window. The caller opens a window,
// writes its headings, empties the sheet, adds one cell per variable and runs EditSheet; the
// user moves a highlight from cell to cell and types new values, which go straight into the
// bound variables. Escape or the right mouse button ends the sheet.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace sheet {

// One cell. A number cell binds a double (ValuePtr), a string cell a string (TextPtr); a record
// with neither is empty and ends the sheet.
struct CellRec {
  double* ValuePtr = nullptr;     // the bound variable of a number cell
  std::string* TextPtr = nullptr; // the bound variable of a string cell (at most 255 characters)
  std::string Caption;            // written before the value (at most 255 characters)
  int16_t X = 1, Y = 1;           // window column and row where the caption starts
  int16_t Decimals = 0;           // decimals shown for a number cell; negative for a string cell
  int16_t XEnd = 1;               // X + length of Caption + 6: a click must lie left of it
};

inline constexpr int kMaxCells = 40;  // record kMaxCells always stays empty

// The one sheet of the program (the module's state, kept in sheet.cpp), records 0 to 40.
const std::array<CellRec, kMaxCells + 1>& SheetCells();

void ClearSheet();
void SheetInit();  // module start-up: ClearSheet
int CellCount();   // records from 0 on that have a bound variable

// Adds a cell in record CellCount. Dec: decimals of a number cell; a string cell is given a
// negative Dec by its callers. A 41st cell is not added (record 40 stays empty).
void AddCell(double& V, const std::string& Caption, int X, int Y, int Dec);
void AddCell(std::string& V, const std::string& Caption, int X, int Y, int Dec);

void DrawCell(int I, bool Highlight);  // cursor left after the cell's text
void EraseCell(int I);                 // blanks the cell's text as last drawn
void DrawSheet();                      // every cell, none highlighted
int CellAtMouse(int X, int Y);         // window column and row of a click; -1 for none
void HelpOnSheet();
// Result: the cell to edit (FirstKey holds the key that chose it) or -1 when the sheet ends.
int SelectCell(std::string& FirstKey, int Start);
void EditCell(const std::string& FirstKey, int I);
// Runs the sheet until Escape or a right click. A sheet without cells returns at once.
void EditSheet();

}  // namespace sheet
