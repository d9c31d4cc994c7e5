#pragma once
// The case year with the cases' forms in the registry of forms, and stand-ins for the forms of the
// subsystems they open: each records that it ran, on which case, and may act as that form would.
#include "cases/forms/register.h"
#include "core/formregistry.h"

#include <QApplication>
#include <QTest>

#include <map>

#include "support/messages.h"
#include "support/modal.h"
#include "toolsfixture.h"

namespace mrv::test {

class CaseFormsTest : public CaseToolsTest {
protected:
    void SetUp() override {
        CaseToolsTest::SetUp();
        cases::registerForms(formRegistry());
    }
    void TearDown() override {
        formRegistry().clear();
        CaseToolsTest::TearDown();
    }

    // Stands in for a form that is not built here: it records its name and the case master1
    // stands on, then runs `act` (what that form does), and answers `result`.
    void standIn(const QString& form, std::function<void()> act = {}, bool result = false) {
        formRegistry().setWithResult(form, [this, form, act, result] {
            opened.push_back(form);
            const db::Cursor& m = master1();
            openedOn.push_back(m.eof() ? 0 : m.recno());
            if (act) act();
            return result;
        });
    }
    void standIn(std::initializer_list<const char*> forms) {
        for (const char* f : forms)
            standIn(QString::fromLatin1(f));
    }

    template <class F> std::unique_ptr<F> open() {
        auto f = std::make_unique<F>();
        f->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(f.get()));
        QApplication::processEvents();
        return f;
    }
    // A key pressed as the user presses it, wherever the focus is.
    static void key(QWidget* form, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* at = QApplication::focusWidget();
        QTest::keyClick(at && at->window() == form ? at : form, k, mods);
    }

    const Message& lastMessage() const { return s.desktop.messages.last(); }
    size_t messageCount() const { return s.desktop.messages.shown.size(); }

    QStringList opened;
    std::vector<qint64> openedOn;
};

} // namespace mrv::test
