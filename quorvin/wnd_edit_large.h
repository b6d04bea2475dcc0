#pragma once

#include "quorvin/wnd_base_edit.h"

namespace platform::ui {
class MultiLineEdit;
}

// The large, scrolling text prompt; with OK alone it shows a long report
// such as a list of errors.
class WndEditLarge : public WndBaseEdit {
    Q_OBJECT
public:
    explicit WndEditLarge(QWidget* parent = nullptr);

protected:
    void setContent(const std::string& text) override;
    std::string content() const override;
    void setReadOnly(bool readOnly) override;

private:
    WndEditLarge(QWidget* parent, platform::ui::MultiLineEdit* edit);

    platform::ui::MultiLineEdit* edit_;
};
