// The error handler and the widget layer: abandoning an operation closes the forms it opened.
#include "core/errorhandler.h"
#include "core/session.h"
#include "db/error.h"

#include <QDialog>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/printers.h"
#include "support/scripted.h"

namespace mrv::test {
namespace {

TEST(ErrorHandler, AbandoningClosesTheOpenForms) {
    TestSession s;
    QDialog outer;
    QDialog inner(&outer);
    bool innerRan = false, afterInner = false;
    bool entryFinished = true;
    // As the menu runs an entry: the entry opens a form, which opens another, whose action fails.
    runGuarded([&] {
        QTimer::singleShot(0, &outer, [&] {
            QTimer::singleShot(0, &inner, [&] {
                innerRan = true;
                runGuarded([] { throw db::DbError(db::condition::kCannotOpen, QStringLiteral("gone")); });
            });
            inner.exec();
            // Whatever the outer form would do next does not start while the abandonment runs.
            afterInner = runGuarded([] {});
        });
        entryFinished = outer.exec() == QDialog::Accepted;
    });
    EXPECT_FALSE(entryFinished);
    EXPECT_FALSE(s->abandoning()); // the menu is reached again
    EXPECT_TRUE(innerRan);
    EXPECT_FALSE(afterInner);
}

} // namespace
} // namespace mrv::test
