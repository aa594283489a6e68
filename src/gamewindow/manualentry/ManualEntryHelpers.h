#pragma once
// Shared helpers of the manual-entry panel's routines: the panel's measures, placing a
// control in whole twips, the texts of the situation and the names of the players.
#include <string>

#include "gamewindow/manualentry/ManualEntryPanel.h"

namespace gv::me {

// The panel's width and height in twips, and its margin unit (0.005 of its width).
double W();
double H();
double M();
// The panel's base font size.
double FontSz();
// Places a control; every figure is rounded to a whole twip.
void Place(FormControl& c, double left, double top, double width, double height);
void Move(FormControl& c, double left, double top);
void Size(FormControl& c, double width, double height);
// A caption sized to its text at its font size.
void SizeToText(FormControl& c);
// A label of a number field: left-aligned, black, bold, sized to its text, no border,
// transparent, font FontSz + 2.
void NumberCaption(FormControl& label, const std::string& caption, double left, double top);
// A number field under its caption with its pick list to its right (common style).
void NumberField(int i, double left, double top);
// Fills a pick list with the whole numbers from `first` to `last` (descending when first >
// last), written as text.
void FillNumbers(FormControl& c, int first, int last);
// The index of an item (-1 when absent).
int FindItem(const FormControl& c, const std::string& item);

// `s` begins with `head`.
bool Begins(const std::string& s, const std::string& head);
// The play-box state begins with `head` / is one of the pre-game states.
bool StateBegins(const std::string& head);
bool PreGameState();
// The play (MEList(0)'s chosen text), its first three characters upper-cased, the result.
std::string Play();
std::string PlayCode();
std::string Result();

// Names and texts of a side (1 visitors, 2 home).
bool ValidSide(int side);
int OtherSide(int side);
std::string Location(int side);
std::string Abbreviation(int side);
std::string LastName(int side, int p);
std::string FirstName(int side, int p);
int OffensePlayer(int slot);  // the offense's roster slot in lineup slot `slot` (0 none)
int DefensePlayer(int slot);
// The label column of the offense's / defense's formation (a flex formation follows the
// side's game plan).
int OffenseLabelColumn();
int DefenseLabelColumn();
// A slot label right-aligned in two characters.
std::string TwoCharLabel(const std::string& label);
// The ordinal word of a number ("1st", "2nd" ...).
std::string Ordinal(int n);

// Paints a control red for a moment and gives it `back` again.
void Flash(FormControl& c, int32_t back);

}  // namespace gv::me
