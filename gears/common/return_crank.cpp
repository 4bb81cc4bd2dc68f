#include "gears/common/return_crank.h"

#include <cmath>

#include "gears/common/report.h"
#include "gears/common/setretcrank.h"

namespace gearcommon {

namespace {

// How far a cosine may lie beyond -1..1 by rounding alone, for a triangle that just closes.
constexpr double kCosineSlack = 1e-12;

// The row under the return crank's rows: the automatic setting's error, or blanks that wipe
// an error an earlier set-up left there.
std::string ErrorRow(bool Failed) { return PadTo(Failed ? kSetretcrankError : "", 49); }

}  // namespace

ReturnCrankSetting SetReturnCrank(bool Auto, const ReturnCrankInputs& In, ReturnCrankValues& V) {
  ReturnCrankSetting Out;
  Out.Report.Row = 10;
  if (Auto) {
    const int n =
        setretcrank(In.X0, In.C0, In.A, In.CE, In.InsideAdm, V.AE, V.EX, V.aCAE, V.EccLeads);
    Out.AutoFailed = (n == 0);
    Out.Report.Rows = AutoSettingRows(Out.AutoFailed, V.AE, V.EX, V.aCAE);
    Out.Report.Rows.push_back(ErrorRow(n != 2));
    return Out;
  }
  const double Divisor = V.AE * In.PistStroke;
  const double Cosine =
      (V.AE * V.AE + In.PistStroke * In.PistStroke / 4 - In.CE * In.CE) / Divisor;
  Out.TriangleOpen = Divisor == 0 || !std::isfinite(Divisor) || !std::isfinite(Cosine) ||
                     std::fabs(Cosine) > 1 + kCosineSlack;
  if (!std::isnan(Cosine)) {
    V.aCAE = geom::ArcCos(Cosine);  // bounded to -1..1 first: 0 or pi when open
    if (V.EccLeads < 0) V.aCAE = -V.aCAE;
  }
  Out.Report.Rows = HandSetEccentricRows(V.aCAE);
  // As wide as the automatic setting's rows, so that none of their text is left behind it.
  Out.Report.Rows[0] = PadTo(Out.Report.Rows[0], 49);
  if (Out.TriangleOpen) Out.Report.Rows[1] = PadTo(kCrankTriangleOpen, 46);
  Out.Report.Rows.push_back(ErrorRow(false));
  return Out;
}

}  // namespace gearcommon
