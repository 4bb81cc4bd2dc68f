// The "Edit Current Variables" and "Edit Geometry" sheets.
#include <numbers>

#include "gears/common/sheets.h"
#include "gears/rux2/rux2.h"
#include "platform/platform.h"
#include "toolkit/sheet.h"
#include "toolkit/state.h"
#include "toolkit/windows.h"

namespace rux2 {

namespace {

constexpr double kPi = std::numbers::pi;

void Text(int Row, const char* S) {
  plat::GotoXY(1, Row);
  plat::Write(S);
}

// A cell whose caption starts at window column Col of row Row.
void Cell(int Col, int Row, double& V, const char* Caption, int Dec) {
  plat::GotoXY(Col, Row);
  sheet::AddCell(V, Caption, plat::WhereX(), plat::WhereY(), Dec);
}

}  // namespace

void EditMain() {
  gearcommon::CommonModel& c = S.Mdl.Common;
  state::GlobalState& g = state::Global;
  sheet::ClearSheet();
  windows::WindRec W;
  windows::WindProm(W, 3, 3, 55, 17, 6);
  windows::WindTitle(W, "Edit Current Variables");
  windows::WindFooter(W, "Hit ESC to exit...");
  c.HalfBacklash = 2 * c.HalfBacklash;
  g.CrankAngle = g.CrankAngle * 180 / kPi;
  double Steps = g.SolutionSteps;
  Text(1, "Set the expansion gear:");
  Cell(1, 2, g.Gear, "Gear               ", 1);
  Text(3, "Set the direction of running:");
  Cell(1, 4, c.Forward, "Forward?  +/-=Y/N  ", 1);
  Text(5, "Set crank angle for static display:");
  Cell(1, 6, g.CrankAngle, "CrankAngle         ", 1);
  Text(7, "Set the solution resolution:");
  Cell(1, 8, Steps, "Solution steps?    ", 0);
  Text(9, "See effect of wheel lift?");
  Cell(1, 10, c.WheelLift, "WheelLift          ", 3);
  Text(11, "See the effect of wheel horizontal movement?");
  Cell(1, 12, c.WheelDisplacement, "WheelDisplacement  ", 3);
  Text(13, "Automatic setting return crank & ecc rod length?");
  Cell(1, 14, c.AutoSetting, "Auto setting? +/-=Y/N ", 0);
  Text(15, "See the effect of backlash in the mechanism?");
  Cell(1, 16, c.HalfBacklash, "Backlash at valve  ", 3);
  sheet::EditSheet();
  g.SolutionSteps = gearcommon::SolutionStepsFromSheet(Steps, g.SolutionSteps);
  g.CrankAngle = kPi * g.CrankAngle / 180;
  c.HalfBacklash = c.HalfBacklash / 2;
  windows::WindClose(W);
}

void EditGeometry() {
  ModelBlock& m = S.Mdl;
  gearcommon::CommonModel& c = m.Common;
  sheet::ClearSheet();
  windows::WindRec W;
  windows::WindProm(W, 3, 3, 75, 19, 6);
  windows::WindTitle(W, "Edit Geometry");
  windows::WindFooter(W, "Hit ESC to exit...");
  double MidDeg = m.MidGearArmAng * 180 / kPi;
  double FullDeg = m.FullLiftArmAng * 180 / kPi;
  Text(2, "======== Valve geometry =========");
  Cell(1, 3, c.PortWidth, "PortWidth          ", 3);
  Cell(40, 3, c.BobbinWidth, "BobbinWidth        ", 3);
  Cell(1, 4, c.PortSpacing, "PortSpacing        ", 3);
  Cell(40, 4, c.BobbinSpacing, "BobbinSpacing      ", 3);
  Cell(1, 5, c.InsideAdm, "Inside Adm? +/-=Y/N", 1);
  Text(6, "======== Other Variables ========");
  Cell(1, 7, c.Clearance, "Clearance %         ", 1);
  Cell(1, 8, m.PistStroke, "PistStroke           ", 3);
  Cell(40, 8, m.GVy, "GVy PistRod2ValveRod ", 3);
  Cell(1, 9, m.TV, "TV CombLevTopExt     ", 3);
  Cell(40, 9, m.UV, "UV CombLevBotExt     ", 3);
  Cell(1, 10, m.GC, "GC Con Rod           ", 3);
  Cell(40, 10, m.CE, "CE RetCrankLength    ", 3);
  Cell(1, 11, m.DGx, "DGx Droplink x       ", 3);
  Cell(40, 11, m.DGy, "DGy Droplink y       ", 3);
  Cell(1, 12, m.PXx, "PXx ExpLinkTrun2Eye x", 3);
  Cell(40, 12, m.PXy, "PXy ExpLinkTrun2Eye y", 3);
  Cell(1, 13, m.DieBlockChord, "DieBlockChord      ", 3);
  Cell(40, 13, m.APx, "APx Axle2ExpLinkTrun ", 3);
  Cell(1, 14, m.APy, "APy Axle2ExpLinkTrun ", 3);
  Cell(40, 14, m.LR, "LR RevArmLength      ", 3);
  Cell(1, 15, m.PRx, "PRx RevShaft x       ", 3);
  Cell(40, 15, m.PRy, "PRy RevShaft y       ", 3);
  Cell(1, 16, m.LM, "LM LiftLinkLength   ", 3);
  Cell(40, 16, m.BM, "BM DieB2LiftEye     ", 3);
  Cell(1, 17, MidDeg, "MidGearArmAng      ", 3);
  Cell(40, 17, FullDeg, "FullLiftArmAng     ", 1);
  Cell(1, 18, m.AE, "AE Ecc pin radius     ", 3);
  Cell(40, 18, m.EX, "EX Ecc rod length     ", 3);
  Cell(1, 19, m.EccLeads, "Ecc leads? +/- = Y/N", 1);
  Cell(40, 19, m.BT, "BT Radius Rod        ", 3);
  sheet::EditSheet();
  m.MidGearArmAng = kPi * MidDeg / 180;
  m.FullLiftArmAng = kPi * FullDeg / 180;
  windows::WindClose(W);
}

}  // namespace rux2
