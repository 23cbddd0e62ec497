// Forward declarations of the routine module's classes, for headers that declare routines or pass runners along.
#pragma once

namespace eng {

class Routine;
struct RoutineHandle;
class RoutineRunner;

}  // namespace eng
