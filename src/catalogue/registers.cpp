/*
 * Holds one fixed definition for each live register, so that code can serve consumables and
 * durable goods alike by asking for the tables, tags and texts of the one it works on.
 * registerOf() leads from a code's digit to a Register, registerDef() from there to the
 * definition, and number() back to the numeric value.
 */
#include "catalogue/registers.h"

#include "data/typd1.h"
#include "data/typd11.h"
#include "data/typd3.h"
#include "data/typd31.h"

namespace mrv::catalogue {

// Both definitions are built on the first call and live until the program ends, so callers may
// keep the returned reference.
const RegisterDef& registerDef(Register r) {
    // The values are matched to the fields of RegisterDef by position alone. Many neighbours are
    // QStrings, so two swapped entries would still compile and give a wrong tag or title; a new
    // field needs its value at the same place in both definitions.
    static const RegisterDef consumables{Register::Consumables,
                                         QLatin1Char('1'),
                                         &data::typd1(),
                                         &data::typd11(),
                                         QStringLiteral("typd1"),
                                         QStringLiteral("typd11"),
                                         QStringLiteral("typepd1"),
                                         QStringLiteral("typepd1"),
                                         QStringLiteral("typd1nd1"),
                                         QStringLiteral("typd11nd1"),
                                         QStringLiteral("typd11nd2"),
                                         QStringLiteral("ประเภทวัสดุสิ้นเปลืองใหม่"),
                                         QStringLiteral("ชนิดวัสดุสิ้นเปลืองใหม่"),
                                         QStringLiteral("วัสดุสิ้นเปลือง"),
                                         QStringLiteral("บัญชีวัสดุสิ้นเปลือง")};
    static const RegisterDef durable{Register::Durable,
                                     QLatin1Char('3'),
                                     &data::typd3(),
                                     &data::typd31(),
                                     QStringLiteral("typd3"),
                                     QStringLiteral("typd31"),
                                     QStringLiteral("typepd3"),
                                     QStringLiteral("typepd3"),
                                     QStringLiteral("typd3nd1"),
                                     QStringLiteral("typd31nd1"),
                                     QStringLiteral("typd31nd2"),
                                     QStringLiteral("ประเภทครุภัณฑ์ใหม่"),
                                     QStringLiteral("ชนิดครุภัณฑ์ใหม่"),
                                     QStringLiteral("ครุภัณฑ์"),
                                     QStringLiteral("ทะเบียนครุภัณฑ์")};
    // Any value other than Durable gets the consumables definition.
    return r == Register::Durable ? durable : consumables;
}

std::optional<Register> registerOf(QChar digit) {
    if (digit == QLatin1Char('1')) return Register::Consumables;
    if (digit == QLatin1Char('3')) return Register::Durable;
    // "2", letters and blanks end here, so callers have to handle the empty result before asking
    // for a definition.
    return std::nullopt;
}

int number(Register r) {
    // Relies on the enum's explicit values: Durable gives 3, the same number as its digit.
    return int(r);
}

} // namespace mrv::catalogue
