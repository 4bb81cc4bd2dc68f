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

}  // namespace gearcommon
