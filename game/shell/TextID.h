#pragma once
// The fixed interface texts; each one's key in the text table is its number in decimal.
namespace game {

enum class TextID {
    CloseMissionText = 200,
    Yes = 201,
    Cancel = 202,
    FullTip = 311,
    Congratulations = 400,
    OverMission = 401,
    UnlockAll = 900,     // testers' button: unlock every level
    WipeSettings = 901,  // testers' button: wipe the settings store
};

}  // namespace game
