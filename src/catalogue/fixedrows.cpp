#include "catalogue/fixedrows.h"

#include "db/codec.h"

namespace mrv::catalogue {

const std::vector<FixedType>& fixedDurableTypes() {
    static const std::vector<FixedType> t = {{QStringLiteral("00001"), QStringLiteral("ที่ดิน")},
                                             {QStringLiteral("00002"), QStringLiteral("อาคาร/สิ่งปลูกสร้าง")}};
    return t;
}

const std::vector<FixedKind>& fixedDurableKinds() {
    static const std::vector<FixedKind> k = {
        {QStringLiteral("00001"), QStringLiteral("0000001"), QStringLiteral("ที่ดิน"), QStringLiteral("ผืน")},
        {QStringLiteral("00002"), QStringLiteral("0000001"), QStringLiteral("อาคาร"), QStringLiteral("หลัง")},
        {QStringLiteral("00002"), QStringLiteral("0000002"), QStringLiteral("สิ่งปลูกสร้าง"),
         QStringLiteral("หลัง")},
    };
    return k;
}

bool takesNoKinds(const QString& durableTypeCode) {
    for (const FixedType& t : fixedDurableTypes())
        if (durableTypeCode == t.code) return true;
    return false;
}

bool isFixedTypeName(const QString& name) {
    const QString n = db::rtrimmed(name);
    for (const FixedType& t : fixedDurableTypes())
        if (n == t.name) return true;
    return false;
}

bool isFixedKindName(const QString& name) {
    const QString n = db::rtrimmed(name);
    for (const FixedKind& k : fixedDurableKinds())
        if (n == k.name) return true;
    return false;
}

} // namespace mrv::catalogue
