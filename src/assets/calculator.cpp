/*
 * Works out a depreciation schedule from typed values alone and prints it. calculate either sets a
 * refusal and leaves the rows blank, or fills them from posting::depreciate. printCalculator
 * copies rows and inputs into the session's `prtemp1` buffer, then runs the layout on it, so the
 * buffer has to be filled first.
 */
#include "assets/calculator.h"

#include "assets/handmade.h"
#include "assets/linetext.h"
#include "assets/messages.h"

#include "core/numtext.h"
#include "core/printbuffer.h"
#include "core/session.h"
#include "posting/depreciation.h"

namespace mrv::assets {

// Both ends are accepted: 2560 and 2599 are kept, while 2559 or 2600 gives back `before`.
int calculatorYearLeft(int before, int typed) {
    return typed < 2560 || typed > 2599 ? before : typed;
}

Calculation calculate(const Decimal& total, const QString& life, const QDate& registered, int fiscalYear) {
    Calculation c;
    const int yy = fiscalYear - 2500;
    // The first and last day of the fiscal year both pass. For 2560, yy is 60.
    if (!registered.isValid() || registered < fiscalYearStart(yy) || registered > fiscalYearEnd(yy)) {
        c.refusal = messages::registrationOutsideYear();
        return c;
    }
    if (posting::normalisedLife(life) == QStringLiteral(" 0")) {
        c.refusal = Message{QStringLiteral("ยังไม่ได้กำหนดอายุการใช้งาน"), QString(), Icon::Stop};
        return c;
    }
    const posting::Depreciation d = posting::depreciate(total, life, registered, yy, QString());
    // Stops at the shorter of the two: a longer schedule is cut at the last slot, a shorter one
    // leaves the remaining rows blank.
    for (size_t i = 0; i < d.lines.size() && i < c.rows.size(); ++i) {
        const posting::ScheduleLine& l = d.lines[i];
        c.rows[i] = {dateWords(l.day1), l.raykan, str(l.accumulated, 14, 2), str(l.net, 14, 2)};
    }
    return c;
}

void fillCalculatorBuffer(const CalculatorTable& rows, const CalculatorInputs& in) {
    clearln();
    db::Assignments lines;
    for (size_t i = 0; i < rows.size(); ++i) {
        const CalculatorRow& r = rows[i];
        // Trimmed first, so the number columns lose the left padding from str and start at offsets
        // 100 and 150.
        lines.emplace_back(QStringLiteral("ln%1").arg(i + 1),
                           padded(r.date.trimmed(), 50) + padded(r.period.trimmed(), 50) +
                               padded(r.accumulated.trimmed(), 50) + padded(r.net.trimmed(), 50));
    }
    lines.emplace_back(QStringLiteral("ln31"), QString::number(in.fiscalYear));
    lines.emplace_back(QStringLiteral("ln32"), str(in.units, 14, 2));
    lines.emplace_back(QStringLiteral("ln33"), str(in.perunit, 14, 2));
    lines.emplace_back(QStringLiteral("ln34"), str(in.total, 14, 2));
    lines.emplace_back(QStringLiteral("ln35"), in.life.left(2));
    lines.emplace_back(QStringLiteral("ln36"),
                       in.registered.isValid() ? dateWords(in.registered) : QString());
    session().work()[QStringLiteral("prtemp1")].replace(lines);
}

bool printCalculator(const CalculatorTable& rows, const CalculatorInputs& in, PrintTarget target,
                     const QString& pdfFile) {
    fillCalculatorBuffer(rows, in);
    return printReport(QStringLiteral("resub106"), QStringLiteral("prtemp1"), target, false, pdfFile);
}

} // namespace mrv::assets
