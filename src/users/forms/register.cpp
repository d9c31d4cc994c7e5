/*
 * Puts the three users' forms into the registry, each as a text key, a Thai title, a number, a
 * description and the symbol named like its key.
 */
#include "users/forms/register.h"

#include "core/formregistry.h"
#include "users/forms/fusepas104.h"
#include "users/forms/fusepas105.h"
#include "users/forms/fusepas106.h"

namespace mrv::users {

void registerForms(FormRegistry& r) {
    r.add(QStringLiteral("fusepas105"), QStringLiteral("แสดง ผู้ใช้งานและระบบการทำงาน"), 1,
          QStringLiteral(
              "who is working: this machine's mode and folders, every account's in-use mark and its release"),
          fusepas105);
    // The numbers 1 and 3 equal those captions' positions in rights.cpp; this form, position 2 and
    // of kind Admin there, passes 0.
    r.add(QStringLiteral("fusepas104"), QStringLiteral("กำหนด ชื่อ-รหัสผ่าน-สิทธิการใช้"), 0,
          QStringLiteral("the accounts: names, passwords, barring, stale in-use marks and the 38 rights"),
          fusepas104);
    r.add(QStringLiteral("fusepas106"), QStringLiteral("เปลี่ยน ชื่อ-รหัสผ่าน"), 3,
          QStringLiteral("the current user's own user name and password"), fusepas106);
}

} // namespace mrv::users
