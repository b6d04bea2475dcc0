#pragma once

#include <string>

class kzlClass_Recordset;

// Query results as text for other tools. Each reads the recordset forward
// from its current row to its end and leaves it open; a null recordset gives
// only the parts that need no rows. Lists given as one text (captions,
// widths) are items each ended by a TAB. Values are escaped for the format
// they are written into.

std::string RecordSetToHTMLTable(kzlClass_Recordset* recordset, const std::string& captions,
                                 const std::string& widths, int header,
                                 const std::string& tableColour, long borderWidth,
                                 const std::string& headerColour);
std::string RecordSetToHTMLRecords(kzlClass_Recordset* recordset, const std::string& captions,
                                   const std::string& widths, int withCaptions,
                                   const std::string& tableColour, long borderWidth);
std::string RecordSetToXML(kzlClass_Recordset* recordset);
// A value holding the field separator, a double quote or a line break is
// written in double quotes with its quotes doubled.
std::string RecordSetToDelimetered(kzlClass_Recordset* recordset, const std::string& title,
                                   const std::string& fieldSeparator,
                                   const std::string& lineSeparator);
std::string RecordSetToTabDelimetered(kzlClass_Recordset* recordset, const std::string& title);
std::string RecordSetToCSV(kzlClass_Recordset* recordset, const std::string& title);
// A form whose combo box shows only the page element whose id is the chosen
// row's second column; the first column is the text listed.
std::string RecordSetToDHTMLFilterComboBox(kzlClass_Recordset* recordset,
                                           const std::string& shownClass,
                                           const std::string& hiddenClass, const std::string& name,
                                           const std::string& documentPrefix);
std::string DHTMLPrintButton(const std::string& caption);

// Text made safe for HTML content and attribute values.
std::string HTMLEscape(const std::string& text);
