#pragma once
// The depreciation calculator (fsub106): the schedule of the one depreciation rule for a value, a
// life and a registration date in any fiscal year 2560..2599, shown in 26 row slots and handed to
// resub106 through the print buffer. It stores nothing.
#include "core/printlayout.h"
#include "core/services.h"
#include "db/decimal.h"

#include <QDate>
#include <QString>

#include <array>
#include <optional>

namespace mrv::assets {

inline constexpr int kCalculatorSlots = 26;

// The fiscal year box: outside 2560..2599 the year before comes back.
int calculatorYearLeft(int before, int typed);

struct CalculatorRow {
    QString date, period, accumulated, net; // the slot's four texts; all blank for an empty slot
};
using CalculatorTable = std::array<CalculatorRow, kCalculatorSlots>;

struct Calculation {
    CalculatorTable rows;
    std::optional<Message> refusal; // the date outside the year, or no life yet
};
// "คำนวณค่าเสื่อมราคา F4" for the cost `total`, the life text, the registration date and the Buddhist
// fiscal year.
Calculation calculate(const Decimal& total, const QString& life, const QDate& registered, int fiscalYear);

struct CalculatorInputs {
    int fiscalYear = 2560;
    Decimal units = Decimal(1), perunit, total;
    QString life = QStringLiteral(" 0");
    QDate registered;
};
// The print buffer as resub106 reads it: ln1..ln26 the slots (four columns of 50), ln31..ln36 the inputs.
void fillCalculatorBuffer(const CalculatorTable& rows, const CalculatorInputs& in);
bool printCalculator(const CalculatorTable& rows, const CalculatorInputs& in, PrintTarget target,
                     const QString& pdfFile = {});

} // namespace mrv::assets
