#pragma once

class QMainWindow;
class QMenu;

namespace tarnovel {

// The menu "การรักษา" (mnuTreatment) of a window, made on first call with
// "ถังและบ่อของฉัน…" (mnuTanks) and "บันทึกการรักษา…" (mnuLog), after the
// File menu. Other items go in by calling it again and inserting before
// menu->actions().first(), e.g. the plan item on the treatment screens.
QMenu* treatmentMenu(QMainWindow* window);

} // namespace tarnovel
