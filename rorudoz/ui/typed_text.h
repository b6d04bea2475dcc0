#pragma once

#include <string>
#include <vector>

class QString;
class QWidget;
struct LegendaContext;

// The characters of the text that the program database cannot hold (it
// keeps Windows-1252 text), each once in order of appearance, as "U+0142".
std::vector<std::string> UnstorableCharacters(const QString& text);

// Whether every editable text field of the window can be stored as typed;
// otherwise says which characters of which field cannot, and gives false.
bool TypedTextFits(const LegendaContext& context, const QWidget& window);
