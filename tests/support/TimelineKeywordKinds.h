#pragma once
// The event kind each keyword of a script's #event column makes, as the CSV log's "Timeline
// event started." line names it (the kind's namespace-qualified type). The end-to-end tests
// cannot link the game to ask its keyword tables, so the tables are written here and a unit
// test (TimelineKeywordKinds.NameEveryKeywordOfTheBaseAndTimeManagementTables) holds them to
// the game's: a keyword added to the game fails there until it is named here, and from then on
// the whole road's check asks for it too.
#include <map>
#include <string>

namespace testsupport {

struct TimelineKeywordKinds {
    std::map<std::string, std::string> base, timeManagement;
};

inline const TimelineKeywordKinds& KeywordKinds() {
    static const TimelineKeywordKinds kinds = {
        {
            {"CLOCK_TIME", "Root::TimelineEventCLOCKTIME"},
            {"ENDLEVEL", "Root::TimelineEventENDLEVEL"},
            {"ACT", "Root::TimelineEventACT"},
            {"DIALOGUE", "Root::TimelineEventACT"},
            {"ACT_R", "Root::TimelineEventACT"},
            {"DESPAWN", "Root::TimelineEventDESPAWN"},
            {"SPAWN", "Root::TimelineEventSPAWN"},
            {"TELEPORT", "Root::TimelineEventTELEPORT"},
            {"ATTACH", "Root::TimelineEventATTACH"},
            {"DETACH", "Root::TimelineEventDETACH"},
            {"SCENE", "Root::TimelineEventTOGGLE"},
            {"TOGGLE", "Root::TimelineEventTOGGLE"},
            {"CAMERA", "Root::TimelineEventCAMERA"},
            {"FADEIN", "Root::TimelineEventFADEIN"},
            {"FADEOUT", "Root::TimelineEventFADEOUT"},
            {"TEXT", "Root::TimelineEventTEXT"},
            {"CUTSCENETEXT", "Root::TimelineEventCUTSCENETEXT"},
            {"CREDITS_LINE", "Root::TimelineEventCREDITSLINE"},
            {"SOUND", "Root::TimelineEventSOUND"},
            {"THEME", "Root::TimelineEventTHEME"},
            {"VIDEO", "Root::TimelineEventVIDEO"},
            {"OBJECTIVE", "Root::TimelineEventOBJECTIVE"},
            {"SHOW_DESCRIPTION", "Root::TimelineEventOBJECTIVE"},
            {"HIDE_DESCRIPTION", "Root::TimelineEventOBJECTIVE"},
            {"AWARD", "Root::TimelineEventAWARD"},
            {"ACHIEVEMENT", "Root::TimelineEventSTORYACHIEVEMENT"},
            {"MINIGAME", "Root::TimelineEventMINIGAME"},
            {"QTE", "Root::TimelineEventMINIGAME"},
            {"POPUP", "Root::TimelineEventMINIGAME"},
            {"TUTORIAL", "Root::TimelineEventTUTORIAL"},
            {"TUTORIAL_HINT", "Root::TimelineEventTUTORIALHINT"},
        },
        {
            {"ORDER", "TimeManagement::TimelineEventORDER"},
            {"ORDERTABLE", "TimeManagement::TimelineEventORDER"},
            {"SIMPLE_SERVICE", "TimeManagement::TimelineEventSIMPLESERVICE"},
            {"INIT_SC", "TimeManagement::TimelineEventINITSC"},
            {"INIT_PC", "TimeManagement::TimelineEventINITPC"},
            {"INIT_AO", "TimeManagement::TimelineEventINITAO"},
            {"CLICKABLE_ACTOR", "TimeManagement::TimelineEventCLICKABLEACTOR"},
            {"STOCKER", "TimeManagement::TimelineEventSETUP"},
            {"INVENTORY", "TimeManagement::TimelineEventINVENTORY"},
            {"STATE", "TimeManagement::TimelineEventSTATE"},
            {"CRITTER", "TimeManagement::TimelineEventCRITTER"},
            {"TRY_REACH_TARGET", "TimeManagement::TimelineEventTRYREACHTARGET"},
        },
    };
    return kinds;
}

}  // namespace testsupport
