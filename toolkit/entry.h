// Number and string entry: small pop-up windows through which a sheet cell takes a new value,
// and the in-place field editors below them. Callers show the text cursor before InputFloat and
// InputString and hide it afterwards.
#pragma once

#include <string>
#include <string_view>

namespace entry {

// Reads a number of the entry grammar: an optional leading minus sign, then digits with at most
// one decimal point, at least one character after the sign (a trailing point counts as ".0").
// Independent of the locale; no exponent, no "nan" or "inf". False when the text is not valid.
bool ParseReal(std::string_view Text, double& V);

// Edits a number field of Width columns at the cursor, starting from Init.
// Status 0: done, V holds the number; 1: cancelled, V unchanged; 2: help asked for, V unchanged.
void EditReal(int Width, const std::string& Init, double& V, int& Status);
// A one-row window at screen column X, row Y: Prompt, the value V in brackets with Dec decimals,
// and a field of Width columns that starts with First (the key that started the edit).
// On cancel V keeps its value.
void InputFloat(int X, int Y, const std::string& Prompt, const std::string& First, int Width,
                int Dec, double& V);
void HelpOnFloat();

// Edits a string field at the cursor: Width blanks, at most Width characters.
// Status 0: done; -1: cancelled or empty.
void EditString(int Width, const std::string& Init, std::string& S, int& Status);
// A window at screen column X, row Y with Prompt, the old value in brackets and a field of at
// most MaxLen characters starting with First. On cancel or an empty entry S keeps its value.
void InputString(int X, int Y, const std::string& Prompt, const std::string& First, int MaxLen,
                 std::string& S);

}  // namespace entry
