#pragma once

class QMainWindow;

namespace tarnovel {

// Puts "ถังและบ่อของฉัน…" (mnuTanks) and "บันทึกการรักษา…" (mnuLog) into the
// window's treatment menu, once.
void offerTanksAndLog(QMainWindow* window);

} // namespace tarnovel
