#pragma once

#include <QDialog>
#include <string>

// The closing report of a reading: one text in a multi-line field, and OK.
class dlg_Verslag : public QDialog {
public:
    static constexpr int templateId = 209;
    static constexpr int tekstId = 221;
    static constexpr const char* titel = "Verslag inlezen";

    explicit dlg_Verslag(const std::string& tekst, QWidget* parent = nullptr);
};
