#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>
#include <string>

namespace platform::ui {

// Edits holding the system's Windows-1252 text. `typed` comes only for the
// user's changes, never for setContent(), so a dialog that fills its edits
// does not take that for input.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    explicit Edit(QWidget* parent = nullptr);

    void setContent(const std::string& text);
    std::string content() const;

signals:
    void typed();
};

class MultiLineEdit : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit MultiLineEdit(QWidget* parent = nullptr);

    void setContent(const std::string& text);
    std::string content() const;

signals:
    void typed();

private:
    bool settingContent_ = false;
};

} // namespace platform::ui
