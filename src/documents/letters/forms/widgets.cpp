#include "documents/letters/forms/widgets.h"

#include "documents/forms/documentform.h"
#include "documents/forms/kindwidgets.h"
#include "documents/letters/letters.h"
#include "documents/model.h"

#include <QTimer>
#include <QVariant>

namespace mrv::documents::letters {

void registerWidgets() {
    // The kernel's option row, followed by the box's leave rules: a choice made by a click or by its
    // Ctrl key reaches the model as a set; the page's texts follow once it is painted, outside the
    // paint.
    const BoxWidget row = boxWidget(kinds::option().name);
    BoxWidget w = row;
    w.paint = [row](DocumentForm& f, QWidget* box, const Box& b) {
        row.paint(f, box, b);
        const int chosen = f.model().optionOf(b.id);
        const QVariant was = box->property("applied");
        box->setProperty("applied", chosen);
        if (!was.isValid() || was.toInt() == chosen) return;
        const QString id = b.id;
        QTimer::singleShot(0, &f, [&f, id] {
            if (f.model().closed()) return;
            f.model().leave(id);
            f.afterModel();
        });
    };
    registerBoxWidget(wording().name, std::move(w));
}

} // namespace mrv::documents::letters
