// The valve, port and pressure values of a model's example, set in one step.
#pragma once

#include "gears/common/common_model.h"

namespace gearcommon {

struct ValveAndPressures {
  double BobbinSpacing = 0, BobbinWidth = 0, PortSpacing = 0, PortWidth = 0;
  double SteamChestPressure = 0, ExhaustPressure = 0, Clearance = 0, Gamma = 0;
  double MaxPlotPressure = 0, InsideAdm = 0;
};

inline void SetValveAndPressures(CommonModel& C, const ValveAndPressures& V) {
  C.BobbinSpacing = V.BobbinSpacing;
  C.BobbinWidth = V.BobbinWidth;
  C.PortSpacing = V.PortSpacing;
  C.PortWidth = V.PortWidth;
  C.SteamChestPressure = V.SteamChestPressure;
  C.ExhaustPressure = V.ExhaustPressure;
  C.Clearance = V.Clearance;
  C.Gamma = V.Gamma;
  C.MaxPlotPressure = V.MaxPlotPressure;
  C.InsideAdm = V.InsideAdm;
}

// The valve, ports and pressures of the Baker and the Allan examples, which share one cylinder:
// bobbins and ports centred in a 1.5 valve face, inside admission.
inline constexpr ValveAndPressures kInsideAdmissionExampleValve{
    .BobbinSpacing = 1.1,
    .BobbinWidth = (1.5 - 1.1) / 2,
    .PortSpacing = 1.25,
    .PortWidth = (1.5 - 1.25) / 2,
    .SteamChestPressure = 600.0,
    .ExhaustPressure = 100.0,
    .Clearance = 10.0,
    .Gamma = 1.3,
    .MaxPlotPressure = 800.0,
    .InsideAdm = 1.0};

}  // namespace gearcommon
