/*
 * Registers a stacked form of the kernel's option row under optionColumn()'s name, by wrapping the
 * row's make function and turning the finished layout top to bottom; a widget without a box layout
 * is returned as made.
 */
#include "documents/specifications/forms/widgets.h"

#include "documents/forms/kindwidgets.h"
#include "documents/specifications/specifications.h"

#include <QBoxLayout>
#include <QWidget>

namespace mrv::documents::specifications {

void registerWidgets() {
    // The kernel's option row, its options stacked.
    const BoxWidget row = boxWidget(kinds::option().name);
    BoxWidget column = row;
    column.make = [row](DocumentForm& f, const Box& b, QWidget* parent) {
        QWidget* w = row.make(f, b, parent);
        if (auto* lay = qobject_cast<QBoxLayout*>(w->layout())) lay->setDirection(QBoxLayout::TopToBottom);
        return w;
    };
    registerBoxWidget(optionColumn().name, std::move(column));
}

} // namespace mrv::documents::specifications
