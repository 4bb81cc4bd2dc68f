// A model's definition as model.cpp writes it; built without WITH_CALCGEAR it leaves out
// one of the model's own operations.
#include "gears/common/model_definition.h"

namespace fixture {

gearcommon::CommonModel Common;
const gearcommon::RecordLayout& Layout();
void Nothing() {}
gearcommon::SetupReport Setup() { return {}; }
void Calc(double, double) {}
double Percent() { return 0; }

[[maybe_unused]] const gearcommon::ModelDefinition Defined{
    .Facts = gearcommon::ProgramFacts{.Name = "fixture"},
    .Common = &Common,
    .ResetState = Nothing,
    .ExampleData = Nothing,
    .SetupGear = Setup,
#ifdef WITH_CALCGEAR
    .CalcGear = Calc,
#endif
    .PistonPercent = Percent,
    .DrawGear = Nothing,
    .AnnotateGear = Nothing,
    .EditMain = Nothing,
    .EditGeometry = Nothing,
    .Layout = Layout};  // the end of the definition: where a missing entry is reported

}  // namespace fixture
