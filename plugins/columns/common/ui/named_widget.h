#pragma once

#include <QString>

// The widget, named by its control id, by which the dialog's logic and tests find it.
template <class Widget> Widget* Named(Widget* widget, int id) {
    widget->setObjectName(QString::number(id));
    return widget;
}
