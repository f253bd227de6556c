#pragma once

// Values shared by the pen layer and its callers: pen-set types, pen ids,
// status values, mouse speeds, result codes and the environment switches.
namespace KiruPen {

// KiruPenSet::getType.
enum SetType : int {
    SetTypeStudentPenI = 1,  // the dongle of the first student-pen model
    SetTypeTeacherAndQl7 = 2, // the dongle of the teacher pen and the second student-pen model
};

constexpr int TeacherPenId = 0; // student pens have ids 1 and up

// Mouse speeds the teacher pen takes (setMouseSpeed, mouseSpeedReported).
constexpr unsigned int MouseSpeeds[] = {8, 16, 32, 64};

// Results of the set's requests: 0 accepted, negative refused.
enum Result : int {
    Ok = 0,
    InvalidPenId = -1,   // no such pen id (negative, or a student id on the teacher's place)
    Busy = -2,           // a binding or removal of that id is under way
    NotBound = -3,       // removeBinding, setMouseSpeed or queryPen of an id with no pen
    SetRemoved = -4,     // the set has been unplugged
};

// penBindingFailed codes.
enum BindingFailure : int {
    BindingTimedOut = 1, // no pen answered within the time-out
    BindingRefused = 2,  // the dongle refused (a pen of the other kind, a full set)
    RemovalFailed = 3,   // the binding could not be removed
};

// Environment: KIRU_PEN_BACKEND "simulator" plays pens from the script file
// named in KIRU_PEN_SIMULATION; anything else (unset included) has no pens,
// since pen dongles have no driver on this platform.
inline constexpr const char* BackendEnvVar = "KIRU_PEN_BACKEND";
inline constexpr const char* SimulationEnvVar = "KIRU_PEN_SIMULATION";
// Milliseconds the simulator takes to answer a request or report a
// scripted event (default 300).
inline constexpr const char* SimulationDelayEnvVar = "KIRU_PEN_SIMULATION_DELAY_MS";

} // namespace KiruPen

// Signal of a pen as the dongle hears it.
enum KiruPenSignalStatus : int {
    KIRUPEN_SIGNAL_GOOD = 0,
    KIRUPEN_SIGNAL_WEAK = 1,
    KIRUPEN_SIGNAL_NONE = 2,
};

// Battery of a pen.
enum KiruPenBatteryStatus : int {
    KIRUPEN_BATTERY_HIGH = 0,
    KIRUPEN_BATTERY_MIDDLE = 1,
    KIRUPEN_BATTERY_LOW = 2,
    KIRUPEN_BATTERY_EMPTY = 3,
    KIRUPEN_BATTERY_UNKNOWN = 4,
};

// Voting module clipped onto a student pen.
enum KiruPenVotingModuleType : int {
    KIRUPEN_VOTING_CHOICE = 1,  // A to E
    KIRUPEN_VOTING_NUMERIC = 2, // digits
};
