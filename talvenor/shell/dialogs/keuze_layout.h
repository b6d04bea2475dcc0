#pragma once

#include <QDialog>

class QLayout;
class QWidget;

// The OK and Annuleer buttons of a choice dialog, below its content, with the
// control ids 1 and 2 as their object names.
void AddKeuzeButtons(QDialog& dialog, QLayout& content);
