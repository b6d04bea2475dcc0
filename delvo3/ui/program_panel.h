#pragma once

#include <QWidget>

namespace delvo3 {

// What the information and splash dialogs both show: the large borehole log,
// the small pictures, the program's name and version and the credits. A
// widget given as cover lies over the large picture, hidden until shown.
class cProgrammaPaneel : public QWidget {
    Q_OBJECT
public:
    explicit cProgrammaPaneel(QWidget* bedekking = nullptr, QWidget* parent = nullptr);
};

} // namespace delvo3
