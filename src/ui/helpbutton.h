#pragma once
// The help button of a form (tooltip "วิธีใช้"): the help question (AppHooks::hw) at a manual's page
// and topic, disabled while no help is installed. The picture button is no tab stop; the "?" button
// of the users' forms is one.
#include <QString>

class QPushButton;

namespace mrv {

class Form;

enum class HelpLook { Picture, Mark };

QPushButton* helpButton(Form* form, const QString& page, const QString& topic,
                        HelpLook look = HelpLook::Picture);

} // namespace mrv
