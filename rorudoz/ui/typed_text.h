#pragma once

#include <QString>
#include <vector>

class QWidget;

// The characters of the text that the program database cannot hold (it
// keeps Windows-1252 text), each once in order of appearance, as the letter
// with its code point: "ł (U+0142)".
std::vector<QString> UnstorableCharacters(const QString& text);

// Whether every editable text field of the window can be stored as typed;
// otherwise says which characters of which field cannot, and gives false.
// The letters cannot pass the program's Windows-1252 messages: the window
// shows the box itself.
bool TypedTextFits(QWidget& window);
