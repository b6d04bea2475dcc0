#pragma once

#include "quorvin/wnd_base_edit.h"

namespace platform::ui {
class Edit;
}

// The one-line text prompt.
class WndEdit : public WndBaseEdit {
    Q_OBJECT
public:
    explicit WndEdit(QWidget* parent = nullptr);

    using WndBaseEdit::SetValues;
    // A nonzero `readOnly` shows the text without letting it change.
    void SetValues(const std::string& title, const std::string& label, const std::string& text,
                   const std::string& okCaption, const std::string& cancelCaption, int readOnly);

protected:
    void setContent(const std::string& text) override;
    std::string content() const override;
    void setReadOnly(bool readOnly) override;

private:
    WndEdit(QWidget* parent, platform::ui::Edit* edit);

    platform::ui::Edit* edit_;
};
