#pragma once
// The budget forms on the budget rules' installation: the layouts and fragments in the program
// folder, the system's Thai fonts, a case stood on as the hub leaves it, and prints read back from
// their PDF files.
#include "cases/caserow.h"
#include "core/slots.h"
#include "db/codec.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>

#include "budget/rules/budget_fixture.h"
#include "report/report_support.h"
#include "support/formdriving.h"
#include "support/keys.h"
#include "support/messages.h"
#include "support/modal.h"

namespace mrv::test {

class BudgetFormsTest : public BudgetTest {
protected:
    void SetUp() override {
        BudgetTest::SetUp();
        report::testing::registerSystemThaiFonts();
        const QString from = report::testing::reportsFolder();
        QDir(in.program).mkpath(QStringLiteral("reports/fragments"));
        for (const QString& sub : {QString(), QStringLiteral("/fragments")})
            for (const QString& f : QDir(from + sub).entryList({QStringLiteral("*.json")}, QDir::Files))
                QFile::copy(from + sub + u'/' + f, in.program + QStringLiteral("/reports") + sub + u'/' + f);
    }

    // The hub's case context on case `id`: master1 on it, master2 filtered to its lines, the slots.
    void standOn(qint64 id) {
        db::Cursor& m1 = cursor(QStringLiteral("master1"));
        m1.go(id);
        s->dta(slot::kCaseId) = id;
        s->dta(slot::kFingerprint) = cases::fingerprint(m1);
        s->dta(slot::kVatRate) = Decimal(7);
        s->dta(slot::kVatMode) = m1.number(QStringLiteral("kidpasee"));
        s->dta(slot::kPriceSource) = 4;
        db::Cursor& m2 = cursor(QStringLiteral("master2"));
        m2.setFilter(db::Filter::eq(QStringLiteral("idno"), id));
        m2.top();
    }

    QString pdfPath(const QString& name) const { return tmp.filePath(name + QStringLiteral(".pdf")); }
    // The printed text, blanks squeezed, one string.
    static QString printed(const QString& pdf) { return report::testing::pdfText(pdf).simplified(); }
    const Message& lastMessage() const { return s.desktop.messages.last(); }
    size_t messageCount() const { return s.desktop.messages.shown.size(); }
};

} // namespace mrv::test
