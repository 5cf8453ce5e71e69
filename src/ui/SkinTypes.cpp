/*
 * Translates between names and values for the eight skin type enums, in both directions. Each enum
 * has a constant table of name and value pairs, and Names picks the right table at compile time
 * from the enum's type. SkinTypeByName and SkinTypeName scan that table from the top, and the Get
 * functions wrap the first of them with a fallback value for buttons, texts and images. Both
 * directions read the same rows, so an enumerator without a row can be neither looked up nor
 * named. The tables are constants and the lookups keep no state, so calls need no particular
 * order.
 */
#include "ui/SkinTypes.h"

#include <array>
#include <string>

#include "core/ROOT_DebugManager.h"
#include "engine/core/AsciiText.h"

namespace Root {

namespace {

// One row of a name table. It is a template so that a row is bound to its own enum: a TextSkinType
// value placed in the button table does not compile. It stays a plain aggregate without
// constructors, which lets the tables below be written as braced pairs and built as compile-time
// constants, ready even for code that runs during static initialisation.
template <class E>
struct NamedType {
    // Views a string literal, so the row owns no memory and the view SkinTypeName hands out stays
    // valid for the whole run. A row must not be given a view of a temporary or of a buffer that
    // can change. The text is the lookup key and must be nonempty, because an empty name is how
    // SkinTypeName says that it found nothing.
    std::string_view name;
    // Written out in every row instead of being derived from the row's position. Rows can
    // therefore be moved or inserted without changing what a name means, and the enum's numbers
    // may have gaps. The pairing is not checked by the compiler, so a name beside the wrong
    // enumerator would go unnoticed here.
    E type;
};

// Names of the button types. The array size has to be kept equal to the number of rows: with 79
// and an 80th row the code does not compile, but with 80 and only 79 rows it does, and the last
// entry is filled with an empty name and the enum's zero value. That entry would then match a
// lookup of an empty name. Adding a button type therefore takes three steps: the enumerator, its
// row here, and a size one higher.
constexpr std::array<NamedType<ButtonSkinType>, 79> kButtonSkinTypeNames{{
    {"none", ButtonSkinType::none},
    {"normal", ButtonSkinType::normal},
    {"play", ButtonSkinType::play},
    {"close", ButtonSkinType::close},
    {"arrow", ButtonSkinType::arrow},
    {"profile", ButtonSkinType::profile},
    {"confirmation", ButtonSkinType::confirmation},
    {"cancel", ButtonSkinType::cancel},
    {"debug", ButtonSkinType::debug},
    {"navbarPopupChangePage", ButtonSkinType::navbarPopupChangePage},
    {"regular", ButtonSkinType::regular},
    {"emptyProfile", ButtonSkinType::emptyProfile},
    {"activeProfile", ButtonSkinType::activeProfile},
    {"locationMarkerCurrent", ButtonSkinType::locationMarkerCurrent},
    {"locationMarkerUnlocked", ButtonSkinType::locationMarkerUnlocked},
    {"locationMarkerSelected", ButtonSkinType::locationMarkerSelected},
    {"locationMarkerMysteryCurrent", ButtonSkinType::locationMarkerMysteryCurrent},
    {"locationMarkerMysteryUnlocked", ButtonSkinType::locationMarkerMysteryUnlocked},
    {"locationMarkerMysterySelected", ButtonSkinType::locationMarkerMysterySelected},
    {"levelButtonCurrent", ButtonSkinType::levelButtonCurrent},
    {"levelButtonUnlocked", ButtonSkinType::levelButtonUnlocked},
    {"levelButtonSelected", ButtonSkinType::levelButtonSelected},
    {"levelButtonLocked", ButtonSkinType::levelButtonLocked},
    {"arrowMinigameRight", ButtonSkinType::arrowMinigameRight},
    {"arrowMinigameWrong", ButtonSkinType::arrowMinigameWrong},
    {"changeProfile", ButtonSkinType::changeProfile},
    {"arrowObjective", ButtonSkinType::arrowObjective},
    {"arrowNavigation", ButtonSkinType::arrowNavigation},
    {"languageSelect", ButtonSkinType::languageSelect},
    {"QMFW", ButtonSkinType::QMFW},
    {"facebook", ButtonSkinType::facebook},
    {"languageSlot", ButtonSkinType::languageSlot},
    {"minigameButtonPlay", ButtonSkinType::minigameButtonPlay},
    {"minigameButtonAction", ButtonSkinType::minigameButtonAction},
    {"OtherGames", ButtonSkinType::OtherGames},
    {"purchaseButton", ButtonSkinType::purchaseButton},
    {"purchaseButtonRound", ButtonSkinType::purchaseButtonRound},
    {"mysteryButton", ButtonSkinType::mysteryButton},
    {"storyReelButton", ButtonSkinType::storyReelButton},
    {"shopButton", ButtonSkinType::shopButton},
    {"calendarButton", ButtonSkinType::calendarButton},
    {"dailyRewardButton", ButtonSkinType::dailyRewardButton},
    {"shopHeaderButton", ButtonSkinType::shopHeaderButton},
    {"locationMarkerDisabled", ButtonSkinType::locationMarkerDisabled},
    {"locationMarkerMysteryDisabled", ButtonSkinType::locationMarkerMysteryDisabled},
    {"icon", ButtonSkinType::icon},
    {"hudIcon", ButtonSkinType::hudIcon},
    {"buttonGreen", ButtonSkinType::buttonGreen},
    {"buttonBrown", ButtonSkinType::buttonBrown},
    {"settings", ButtonSkinType::settings},
    {"F2PLockedEpisode", ButtonSkinType::F2PLockedEpisode},
    {"levelButtonUnlockedFull", ButtonSkinType::levelButtonUnlockedFull},
    {"levelButtonUnlockedML", ButtonSkinType::levelButtonUnlockedML},
    {"RoundMenuButtom", ButtonSkinType::RoundMenuButtom},
    {"MainMenuSmallButton", ButtonSkinType::MainMenuSmallButton},
    {"BoosterButton", ButtonSkinType::BoosterButton},
    {"SmallCloseButton", ButtonSkinType::SmallCloseButton},
    {"ingameMenuButton", ButtonSkinType::ingameMenuButton},
    {"F2PDoubleCoins", ButtonSkinType::F2PDoubleCoins},
    {"levelButtonRelax", ButtonSkinType::levelButtonRelax},
    {"PreviousGameButton", ButtonSkinType::PreviousGameButton},
    {"appleIdButton", ButtonSkinType::appleIdButton},
    {"BriefingPlayButton", ButtonSkinType::BriefingPlayButton},
    {"DebugLevel", ButtonSkinType::DebugLevel},
    {"F2PProduceOKButton", ButtonSkinType::F2PProduceOKButton},
    {"F2PProduceNoButton", ButtonSkinType::F2PProduceNoButton},
    {"BriefingPlayButton_WithKeys", ButtonSkinType::BriefingPlayButton_WithKeys},
    {"BriefingPlayButton_NoKeys", ButtonSkinType::BriefingPlayButton_NoKeys},
    {"RegularEventButton_Completed", ButtonSkinType::RegularEventButton_Completed},
    {"RegularEventButton_Claimed", ButtonSkinType::RegularEventButton_Claimed},
    {"RegularEventButton_Locked", ButtonSkinType::RegularEventButton_Locked},
    {"GoNowButton", ButtonSkinType::GoNowButton},
    {"DiaryButton", ButtonSkinType::DiaryButton},
    {"GrindingLevelSideObjective", ButtonSkinType::GrindingLevelSideObjective},
    {"GrindingLevelMainObjective", ButtonSkinType::GrindingLevelMainObjective},
    {"ReloadOrderButton", ButtonSkinType::ReloadOrderButton},
    {"Pin", ButtonSkinType::Pin},
    {"DormitoryBoostTime", ButtonSkinType::DormitoryBoostTime},
    {"HintButton", ButtonSkinType::HintButton},
}};

// Names of the text types. Letter case is part of the key when a lookup does not ignore it, and
// the rows follow no single style: popupContent has a capital C in the middle while
// popupcontentHeader has not. An exact lookup of popupContentHeader therefore finds nothing,
// whereas one that ignores case reaches the popupcontentHeader row. Changing a row's spelling
// changes which names are accepted, so data that refers to the old spelling has to change with it.
constexpr std::array<NamedType<TextSkinType>, 81> kTextSkinTypeNames{{
    {"none", TextSkinType::none},
    {"popupContent", TextSkinType::popupContent},
    {"popupHeader", TextSkinType::popupHeader},
    {"popupcontentHeader", TextSkinType::popupcontentHeader},
    {"briefingStarScore", TextSkinType::briefingStarScore},
    {"summaryStarScore", TextSkinType::summaryStarScore},
    {"summaryScore", TextSkinType::summaryScore},
    {"flyingScoreLabel", TextSkinType::flyingScoreLabel},
    {"flyingBonusLabel", TextSkinType::flyingBonusLabel},
    {"mainWelcome", TextSkinType::mainWelcome},
    {"objectiveProgress", TextSkinType::objectiveProgress},
    {"objectiveDescription", TextSkinType::objectiveDescription},
    {"newProfile", TextSkinType::newProfile},
    {"messageContent", TextSkinType::messageContent},
    {"settingsContent", TextSkinType::settingsContent},
    {"levelButtonText", TextSkinType::levelButtonText},
    {"navbarPopupLocationName", TextSkinType::navbarPopupLocationName},
    {"hudLocationName", TextSkinType::hudLocationName},
    {"hudScore", TextSkinType::hudScore},
    {"currencyScore", TextSkinType::currencyScore},
    {"levelButtonTextLocked", TextSkinType::levelButtonTextLocked},
    {"levelButtonTextUnlocked", TextSkinType::levelButtonTextUnlocked},
    {"levelButtonTextCurrent", TextSkinType::levelButtonTextCurrent},
    {"levelButtonTextSelected", TextSkinType::levelButtonTextSelected},
    {"dayEnd", TextSkinType::dayEnd},
    {"newItem", TextSkinType::newItem},
    {"starScore", TextSkinType::starScore},
    {"clickToContinue", TextSkinType::clickToContinue},
    {"creditsLine", TextSkinType::creditsLine},
    {"ConfirmationContent", TextSkinType::ConfirmationContent},
    {"EnviroWheelDayText", TextSkinType::EnviroWheelDayText},
    {"ProfileName", TextSkinType::ProfileName},
    {"BriefingMlName", TextSkinType::BriefingMlName},
    {"BriefingTmName", TextSkinType::BriefingTmName},
    {"BriefingLvlNumber", TextSkinType::BriefingLvlNumber},
    {"ScenePreviewNames", TextSkinType::ScenePreviewNames},
    {"ScenePreviewNumbers", TextSkinType::ScenePreviewNumbers},
    {"AchievementTitle", TextSkinType::AchievementTitle},
    {"AchievementDescription", TextSkinType::AchievementDescription},
    {"SystemMessageProfile", TextSkinType::SystemMessageProfile},
    {"LoadingScreenHint", TextSkinType::LoadingScreenHint},
    {"LoadingScreenHintHeader", TextSkinType::LoadingScreenHintHeader},
    {"LoadingScreenHeader", TextSkinType::LoadingScreenHeader},
    {"PurchaseContentDescription", TextSkinType::PurchaseContentDescription},
    {"CollectibleSignPriceCanPurchase", TextSkinType::CollectibleSignPriceCanPurchase},
    {"CollectibleSignPriceCannotPurchase", TextSkinType::CollectibleSignPriceCannotPurchase},
    {"HowToPlayContent", TextSkinType::HowToPlayContent},
    {"ProfileTipText", TextSkinType::ProfileTipText},
    {"LifeNumber", TextSkinType::LifeNumber},
    {"EnviroWheelChapterText", TextSkinType::EnviroWheelChapterText},
    {"BoosterContentText", TextSkinType::BoosterContentText},
    {"CoinsCounter", TextSkinType::CoinsCounter},
    {"DifficultyHeader", TextSkinType::DifficultyHeader},
    {"DailyAwardDescr", TextSkinType::DailyAwardDescr},
    {"hudLocationNameHorizontal", TextSkinType::hudLocationNameHorizontal},
    {"F2PShopItem", TextSkinType::F2PShopItem},
    {"F2PShopItemBig", TextSkinType::F2PShopItemBig},
    {"EpisodeCompleted", TextSkinType::EpisodeCompleted},
    {"TutorialPopup", TextSkinType::TutorialPopup},
    {"PreviousGamedownload", TextSkinType::PreviousGamedownload},
    {"PurchaseCost", TextSkinType::PurchaseCost},
    {"DailyTaskAward", TextSkinType::DailyTaskAward},
    {"DailyTaskContent", TextSkinType::DailyTaskContent},
    {"PlayerID", TextSkinType::PlayerID},
    {"Version", TextSkinType::Version},
    {"VersionNumber", TextSkinType::VersionNumber},
    {"PreviousGamedownload2", TextSkinType::PreviousGamedownload2},
    {"RewardDescription", TextSkinType::RewardDescription},
    {"StoryAchievementTitle", TextSkinType::StoryAchievementTitle},
    {"BoosterDesc", TextSkinType::BoosterDesc},
    {"LivesText", TextSkinType::LivesText},
    {"HandWrite", TextSkinType::HandWrite},
    {"LevelDescription", TextSkinType::LevelDescription},
    {"AchievementHeader", TextSkinType::AchievementHeader},
    {"CoinsCount", TextSkinType::CoinsCount},
    {"Nickname", TextSkinType::Nickname},
    {"AcademyTitle", TextSkinType::AcademyTitle},
    {"AcademyContent", TextSkinType::AcademyContent},
    {"LevelCompleteFont", TextSkinType::LevelCompleteFont},
    {"DailyTimer", TextSkinType::DailyTimer},
    {"SummaryScoreGrinding", TextSkinType::SummaryScoreGrinding},
}};

// Names of the image types, the longest table. GetImageSkinType searches it ignoring case, so two
// rows must differ in more than their capitals; otherwise the later one could not be reached
// through that function. For example, F2PPresentSmall finds the F2pPresentSmall row, because both
// become the same lower-case text. Digits and suffixes still count: PopupSummaryCoinIcon1 and
// PopupSummaryCoinIcon2 are separate keys, and PopupSummaryCoinIcon alone matches neither. A name
// that is missing here costs a walk over all 237 rows before the lookup fails.
constexpr std::array<NamedType<ImageSkinType>, 237> kImageSkinTypeNames{{
    {"None", ImageSkinType::None},
    {"ObsoleteLogo", ImageSkinType::ObsoleteLogo},
    {"ObsoleteLogoBlink", ImageSkinType::ObsoleteLogoBlink},
    {"QuillmoorFablewickLogo", ImageSkinType::QuillmoorFablewickLogo},
    {"ObsoleteLogoBig", ImageSkinType::ObsoleteLogoBig},
    {"ObsoleteLogoBigBlink", ImageSkinType::ObsoleteLogoBigBlink},
    {"HudInventorySlot", ImageSkinType::HudInventorySlot},
    {"HudCritterSlot", ImageSkinType::HudCritterSlot},
    {"HudCritterFrame", ImageSkinType::HudCritterFrame},
    {"HudCritter", ImageSkinType::HudCritter},
    {"HudDiamondFrame", ImageSkinType::HudDiamondFrame},
    {"HudDiamondSlot", ImageSkinType::HudDiamondSlot},
    {"HudDiamond", ImageSkinType::HudDiamond},
    {"HudStarFrame", ImageSkinType::HudStarFrame},
    {"HudStarSlot", ImageSkinType::HudStarSlot},
    {"HudStarEasy", ImageSkinType::HudStarEasy},
    {"HudStarNormal", ImageSkinType::HudStarNormal},
    {"HudStarHard", ImageSkinType::HudStarHard},
    {"HudCritterEasy", ImageSkinType::HudCritterEasy},
    {"HudCritterNormal", ImageSkinType::HudCritterNormal},
    {"HudCritterHard", ImageSkinType::HudCritterHard},
    {"HudCrownEasy", ImageSkinType::HudCrownEasy},
    {"HudCrownNormal", ImageSkinType::HudCrownNormal},
    {"HudCrownHard", ImageSkinType::HudCrownHard},
    {"HudSettingsSelectableFrame", ImageSkinType::HudSettingsSelectableFrame},
    {"HudSelectableFrameButton", ImageSkinType::HudSelectableFrameButton},
    {"HudCurrencyHeart", ImageSkinType::HudCurrencyHeart},
    {"LockStarBackground", ImageSkinType::LockStarBackground},
    {"LockCritterBackground", ImageSkinType::LockCritterBackground},
    {"LockCrownBackground", ImageSkinType::LockCrownBackground},
    {"InGameHudCritterFrame", ImageSkinType::InGameHudCritterFrame},
    {"PopupStarFrame", ImageSkinType::PopupStarFrame},
    {"PopupStarSlot", ImageSkinType::PopupStarSlot},
    {"PopupStarEasy", ImageSkinType::PopupStarEasy},
    {"PopupStarNormal", ImageSkinType::PopupStarNormal},
    {"PopupStarHard", ImageSkinType::PopupStarHard},
    {"PopupCritterFrame", ImageSkinType::PopupCritterFrame},
    {"PopupCritterSlot", ImageSkinType::PopupCritterSlot},
    {"PopupCritter", ImageSkinType::PopupCritter},
    {"PopupDiamondFrame", ImageSkinType::PopupDiamondFrame},
    {"PopupDiamondSlot", ImageSkinType::PopupDiamondSlot},
    {"PopupDiamond", ImageSkinType::PopupDiamond},
    {"PopupSummaryComet", ImageSkinType::PopupSummaryComet},
    {"PopupStarGlow", ImageSkinType::PopupStarGlow},
    {"PopupStarHighlight", ImageSkinType::PopupStarHighlight},
    {"PopupCritterHighlight", ImageSkinType::PopupCritterHighlight},
    {"PopupDiamondHighlight", ImageSkinType::PopupDiamondHighlight},
    {"PopupStarBgEffect1", ImageSkinType::PopupStarBgEffect1},
    {"PopupStarBgEffect2", ImageSkinType::PopupStarBgEffect2},
    {"PopupStarFgEffect3", ImageSkinType::PopupStarFgEffect3},
    {"PopupStarFgEffect4", ImageSkinType::PopupStarFgEffect4},
    {"PopupCritterEasy", ImageSkinType::PopupCritterEasy},
    {"PopupCritterNormal", ImageSkinType::PopupCritterNormal},
    {"PopupCritterHard", ImageSkinType::PopupCritterHard},
    {"PopupCrownEasy", ImageSkinType::PopupCrownEasy},
    {"PopupCrownNormal", ImageSkinType::PopupCrownNormal},
    {"PopupCrownHard", ImageSkinType::PopupCrownHard},
    {"PopupSummaryCharacterLeft0stars", ImageSkinType::PopupSummaryCharacterLeft0stars},
    {"PopupSummaryCharacterLeft1stars", ImageSkinType::PopupSummaryCharacterLeft1stars},
    {"PopupSummaryCharacterLeft2stars", ImageSkinType::PopupSummaryCharacterLeft2stars},
    {"PopupSummaryCharacterLeft3stars", ImageSkinType::PopupSummaryCharacterLeft3stars},
    {"PopupSummaryCharacterRight0stars", ImageSkinType::PopupSummaryCharacterRight0stars},
    {"PopupSummaryCharacterRight1stars", ImageSkinType::PopupSummaryCharacterRight1stars},
    {"PopupSummaryCharacterRight2stars", ImageSkinType::PopupSummaryCharacterRight2stars},
    {"PopupSummaryCharacterRight3stars", ImageSkinType::PopupSummaryCharacterRight3stars},
    {"PopupSummaryDiamondsBackground", ImageSkinType::PopupSummaryDiamondsBackground},
    {"PopupSummaryDiamondsFrame", ImageSkinType::PopupSummaryDiamondsFrame},
    {"PopupSummaryDiamondsIcon", ImageSkinType::PopupSummaryDiamondsIcon},
    {"PopupSummaryDiamondsHighlight", ImageSkinType::PopupSummaryDiamondsHighlight},
    {"PopupAchievementStarEasyBackground", ImageSkinType::PopupAchievementStarEasyBackground},
    {"PopupAchievementStarEasyFrame", ImageSkinType::PopupAchievementStarEasyFrame},
    {"PopupAcheivementStarEasyIcon", ImageSkinType::PopupAcheivementStarEasyIcon},
    {"PopupAchievementStarNormalBackground", ImageSkinType::PopupAchievementStarNormalBackground},
    {"PopupAchievementStarNormalFrame", ImageSkinType::PopupAchievementStarNormalFrame},
    {"PopupAcheivementStarNormalIcon", ImageSkinType::PopupAcheivementStarNormalIcon},
    {"PopupAchievementStarHardBackground", ImageSkinType::PopupAchievementStarHardBackground},
    {"PopupAchievementStarHardFrame", ImageSkinType::PopupAchievementStarHardFrame},
    {"PopupAcheivementStarHardIcon", ImageSkinType::PopupAcheivementStarHardIcon},
    {"PopupScenePreviewWatchedIcon", ImageSkinType::PopupScenePreviewWatchedIcon},
    {"LevelComplete", ImageSkinType::LevelComplete},
    {"PopupMLCrown", ImageSkinType::PopupMLCrown},
    {"LevelCompleteGlow", ImageSkinType::LevelCompleteGlow},
    {"PopupSummaryStarGoalFrame", ImageSkinType::PopupSummaryStarGoalFrame},
    {"PopupBoosterSlotBackground", ImageSkinType::PopupBoosterSlotBackground},
    {"PopupBoosterSlotLocked", ImageSkinType::PopupBoosterSlotLocked},
    {"PopupUbgradeFrame", ImageSkinType::PopupUbgradeFrame},
    {"ObjectiveCounterPlateOut", ImageSkinType::ObjectiveCounterPlateOut},
    {"ObjectiveCounterPlateIn", ImageSkinType::ObjectiveCounterPlateIn},
    {"ObjectiveCounterProgress", ImageSkinType::ObjectiveCounterProgress},
    {"ObjectiveTextBG", ImageSkinType::ObjectiveTextBG},
    {"MiscCoin", ImageSkinType::MiscCoin},
    {"MiscLastCustomer", ImageSkinType::MiscLastCustomer},
    {"MiscNewItem", ImageSkinType::MiscNewItem},
    {"MiscAchievementPlaque", ImageSkinType::MiscAchievementPlaque},
    {"MiscSlotBackground", ImageSkinType::MiscSlotBackground},
    {"MiscFrames", ImageSkinType::MiscFrames},
    {"MiscPlaySparkles", ImageSkinType::MiscPlaySparkles},
    {"MiscButtonsBling1", ImageSkinType::MiscButtonsBling1},
    {"MiscButtonsBling2", ImageSkinType::MiscButtonsBling2},
    {"MiscSummaryRaysBackground", ImageSkinType::MiscSummaryRaysBackground},
    {"MiscSummaryStarsBackground", ImageSkinType::MiscSummaryStarsBackground},
    {"MiscEnviroTempFix", ImageSkinType::MiscEnviroTempFix},
    {"MiscEnviroFrame", ImageSkinType::MiscEnviroFrame},
    {"MiscButtonNotification", ImageSkinType::MiscButtonNotification},
    {"MiscScenePreviewCurtainTm", ImageSkinType::MiscScenePreviewCurtainTm},
    {"MiscScenePreviewCurtainMl", ImageSkinType::MiscScenePreviewCurtainMl},
    {"MiscLoadingScreenProgress", ImageSkinType::MiscLoadingScreenProgress},
    {"MiscEnviroOver", ImageSkinType::MiscEnviroOver},
    {"MiscIconLocked", ImageSkinType::MiscIconLocked},
    {"MiscIconUnlocked", ImageSkinType::MiscIconUnlocked},
    {"IconExclamationMark", ImageSkinType::IconExclamationMark},
    {"IconObjectiveSuccess", ImageSkinType::IconObjectiveSuccess},
    {"IconObjectiveFailure", ImageSkinType::IconObjectiveFailure},
    {"IconCancelMark", ImageSkinType::IconCancelMark},
    {"IconCheckmark", ImageSkinType::IconCheckmark},
    {"IconMenu", ImageSkinType::IconMenu},
    {"IconJournal", ImageSkinType::IconJournal},
    {"IconCollectible", ImageSkinType::IconCollectible},
    {"IconAchievements", ImageSkinType::IconAchievements},
    {"IconLevelLocked", ImageSkinType::IconLevelLocked},
    {"IconLocationCompleted", ImageSkinType::IconLocationCompleted},
    {"IconMysteryObjective", ImageSkinType::IconMysteryObjective},
    {"IconJournalIntro", ImageSkinType::IconJournalIntro},
    {"IconJournalOutro", ImageSkinType::IconJournalOutro},
    {"IconObjectiveSuccessEasy", ImageSkinType::IconObjectiveSuccessEasy},
    {"IconObjectiveSuccessNormal", ImageSkinType::IconObjectiveSuccessNormal},
    {"IconObjectiveSuccessHard", ImageSkinType::IconObjectiveSuccessHard},
    {"IconCalendar", ImageSkinType::IconCalendar},
    {"IconAchievementBG", ImageSkinType::IconAchievementBG},
    {"IconMLLevelButton", ImageSkinType::IconMLLevelButton},
    {"IconChapters", ImageSkinType::IconChapters},
    {"IconShop", ImageSkinType::IconShop},
    {"TutorialArrowBackground", ImageSkinType::TutorialArrowBackground},
    {"TutorialArrowMidtones", ImageSkinType::TutorialArrowMidtones},
    {"TutorialArrowShadow", ImageSkinType::TutorialArrowShadow},
    {"TutorialArrowHighlight", ImageSkinType::TutorialArrowHighlight},
    {"HourglassBackground", ImageSkinType::HourglassBackground},
    {"HourglassFrame", ImageSkinType::HourglassFrame},
    {"HourglassUpperSand", ImageSkinType::HourglassUpperSand},
    {"HourglassLowerSand", ImageSkinType::HourglassLowerSand},
    {"HourglassSandStream", ImageSkinType::HourglassSandStream},
    {"HourglassHighlight", ImageSkinType::HourglassHighlight},
    {"ControllerHintUp", ImageSkinType::ControllerHintUp},
    {"ControllerHintDown", ImageSkinType::ControllerHintDown},
    {"ControllerHintLeft", ImageSkinType::ControllerHintLeft},
    {"ControllerHintRight", ImageSkinType::ControllerHintRight},
    {"CollectiblesCostBackgroundCanPurchase", ImageSkinType::CollectiblesCostBackgroundCanPurchase},
    {"CollectiblesCostBackgroundCannotPurchase", ImageSkinType::CollectiblesCostBackgroundCannotPurchase},
    {"SwitchIconUp", ImageSkinType::SwitchIconUp},
    {"SwitchIconDown", ImageSkinType::SwitchIconDown},
    {"SwitchIconLeft", ImageSkinType::SwitchIconLeft},
    {"SwitchIconRight", ImageSkinType::SwitchIconRight},
    {"SwitchIconCursor", ImageSkinType::SwitchIconCursor},
    {"SwitchIconAny", ImageSkinType::SwitchIconAny},
    {"Player1ControllerColor", ImageSkinType::Player1ControllerColor},
    {"Player2ControllerColor", ImageSkinType::Player2ControllerColor},
    {"MultiplayerMapPlayer1", ImageSkinType::MultiplayerMapPlayer1},
    {"MultiplayerMapPlayer2", ImageSkinType::MultiplayerMapPlayer2},
    {"ArrowPointerImg", ImageSkinType::ArrowPointerImg},
    {"EnviroWheelSegment1", ImageSkinType::EnviroWheelSegment1},
    {"EnviroWheelSegment2", ImageSkinType::EnviroWheelSegment2},
    {"EnviroWheelSegment3", ImageSkinType::EnviroWheelSegment3},
    {"EnviroWheelSegment4", ImageSkinType::EnviroWheelSegment4},
    {"EnviroWheelSegment5", ImageSkinType::EnviroWheelSegment5},
    {"EnviroWheelSegment6", ImageSkinType::EnviroWheelSegment6},
    {"EnviroWheelSegment7", ImageSkinType::EnviroWheelSegment7},
    {"EnviroWheelSegment8", ImageSkinType::EnviroWheelSegment8},
    {"F2PDailyAwardSmall", ImageSkinType::F2PDailyAwardSmall},
    {"F2PDailyAwardBig", ImageSkinType::F2PDailyAwardBig},
    {"F2PNormalCurrency", ImageSkinType::F2PNormalCurrency},
    {"F2PPremiumCurrency", ImageSkinType::F2PPremiumCurrency},
    {"F2PProgressBarFill", ImageSkinType::F2PProgressBarFill},
    {"F2PEpisodePresent", ImageSkinType::F2PEpisodePresent},
    {"F2PEpisodeProgressBarFill", ImageSkinType::F2PEpisodeProgressBarFill},
    {"F2PLife", ImageSkinType::F2PLife},
    {"LockedEpisode", ImageSkinType::LockedEpisode},
    {"F2PChaptersBG", ImageSkinType::F2PChaptersBG},
    {"F2PBrokenHeart", ImageSkinType::F2PBrokenHeart},
    {"F2PChapterBarRight", ImageSkinType::F2PChapterBarRight},
    {"F2PChapterBarLeft", ImageSkinType::F2PChapterBarLeft},
    {"F2PBoosterIcon", ImageSkinType::F2PBoosterIcon},
    {"F2pPresentSmall", ImageSkinType::F2pPresentSmall},
    {"F2PBundleBG", ImageSkinType::F2PBundleBG},
    {"F2PBundleIconBG", ImageSkinType::F2PBundleIconBG},
    {"F2PBundleNameBG", ImageSkinType::F2PBundleNameBG},
    {"F2PInfiniteLife", ImageSkinType::F2PInfiniteLife},
    {"F2PDailyAwardSmallOpen", ImageSkinType::F2PDailyAwardSmallOpen},
    {"F2PUnlockableAward", ImageSkinType::F2PUnlockableAward},
    {"ComingSoonEpisode", ImageSkinType::ComingSoonEpisode},
    {"SpecialCurrencyBackground", ImageSkinType::SpecialCurrencyBackground},
    {"SpecialCurrencyFrame", ImageSkinType::SpecialCurrencyFrame},
    {"SpecialCurrencyIcon", ImageSkinType::SpecialCurrencyIcon},
    {"MinigameStarBackground", ImageSkinType::MinigameStarBackground},
    {"MinigameStarFrame", ImageSkinType::MinigameStarFrame},
    {"MinigameStarIcon", ImageSkinType::MinigameStarIcon},
    {"EpisodeCrownRibbon", ImageSkinType::EpisodeCrownRibbon},
    {"NavbarStarFrame", ImageSkinType::NavbarStarFrame},
    {"AchievementSideIcon", ImageSkinType::AchievementSideIcon},
    {"PreviouslyCharacter1", ImageSkinType::PreviouslyCharacter1},
    {"PreviouslyCharacter2", ImageSkinType::PreviouslyCharacter2},
    {"PreviouslySeparator", ImageSkinType::PreviouslySeparator},
    {"PopupSummaryCoinIcon1", ImageSkinType::PopupSummaryCoinIcon1},
    {"PopupSummaryCoinIcon2", ImageSkinType::PopupSummaryCoinIcon2},
    {"PopupSummaryCoinIcon3", ImageSkinType::PopupSummaryCoinIcon3},
    {"PopupSummaryCoinIcon4", ImageSkinType::PopupSummaryCoinIcon4},
    {"PopupSummaryCoinIcon5", ImageSkinType::PopupSummaryCoinIcon5},
    {"PopupSummaryCoinIcon6", ImageSkinType::PopupSummaryCoinIcon6},
    {"PreviousGameIcon", ImageSkinType::PreviousGameIcon},
    {"BriefingBGPart", ImageSkinType::BriefingBGPart},
    {"CounterDiamond", ImageSkinType::CounterDiamond},
    {"NavbarPreviewBG", ImageSkinType::NavbarPreviewBG},
    {"DailyTasksIconLocked", ImageSkinType::DailyTasksIconLocked},
    {"DailyTasksIconBG", ImageSkinType::DailyTasksIconBG},
    {"LaterLevelIcon", ImageSkinType::LaterLevelIcon},
    {"NavbarPlateStarFrame", ImageSkinType::NavbarPlateStarFrame},
    {"StoryJournalEyeOpen", ImageSkinType::StoryJournalEyeOpen},
    {"LevelLock", ImageSkinType::LevelLock},
    {"LevelLockUnlocked", ImageSkinType::LevelLockUnlocked},
    {"EpisodeLockedIcon", ImageSkinType::EpisodeLockedIcon},
    {"UnlockingLevelIndicator", ImageSkinType::UnlockingLevelIndicator},
    {"EpisodeCurrentIcon", ImageSkinType::EpisodeCurrentIcon},
    {"PopupBackLight", ImageSkinType::PopupBackLight},
    {"LocationNameBG", ImageSkinType::LocationNameBG},
    {"IconMenuSmall", ImageSkinType::IconMenuSmall},
    {"GameplayStartDeco", ImageSkinType::GameplayStartDeco},
    {"GameplayStartDecoBig", ImageSkinType::GameplayStartDecoBig},
    {"CollectiblesBackButtonIcon", ImageSkinType::CollectiblesBackButtonIcon},
    {"NavbarExtension", ImageSkinType::NavbarExtension},
    {"MapMenuBGExtension", ImageSkinType::MapMenuBGExtension},
    {"InventoryBGExtension", ImageSkinType::InventoryBGExtension},
    {"BriefingStarBGDeco", ImageSkinType::BriefingStarBGDeco},
    {"BuilderDormitoryBG", ImageSkinType::BuilderDormitoryBG},
    {"StudentLowAcademyLevelBG", ImageSkinType::StudentLowAcademyLevelBG},
    {"DormitoryRibbon", ImageSkinType::DormitoryRibbon},
    {"DormitoryClock", ImageSkinType::DormitoryClock},
    {"DormitoryDailySlider", ImageSkinType::DormitoryDailySlider},
    {"F2PObjectiveDescriptionTip", ImageSkinType::F2PObjectiveDescriptionTip},
}};

// Names of the panel types. Some names also occur in the image table, such as
// CollectiblesCostBackgroundCanPurchase, and that is no conflict: the enum type chosen by the
// caller decides which table is searched, so the same text gives a PanelSkinType here and an
// ImageSkinType there. The neutral row is None with a capital, as for images, while buttons and
// texts use none; an exact lookup has to respect that difference.
constexpr std::array<NamedType<PanelSkinType>, 72> kPanelSkinTypeNames{{
    {"None", PanelSkinType::None},
    {"PopupBackground", PanelSkinType::PopupBackground},
    {"PopupContent", PanelSkinType::PopupContent},
    {"PopupScore", PanelSkinType::PopupScore},
    {"PopupHeader", PanelSkinType::PopupHeader},
    {"PopupCoins", PanelSkinType::PopupCoins},
    {"CurrenciesScore", PanelSkinType::CurrenciesScore},
    {"BriefingBackground", PanelSkinType::BriefingBackground},
    {"BriefingContent", PanelSkinType::BriefingContent},
    {"BriefingScore", PanelSkinType::BriefingScore},
    {"BriefingHeader", PanelSkinType::BriefingHeader},
    {"SummaryBackground", PanelSkinType::SummaryBackground},
    {"SummaryContent", PanelSkinType::SummaryContent},
    {"SummaryScore", PanelSkinType::SummaryScore},
    {"SummaryHeader", PanelSkinType::SummaryHeader},
    {"SummaryCoins", PanelSkinType::SummaryCoins},
    {"HudBackgroundHorizontal", PanelSkinType::HudBackgroundHorizontal},
    {"HudBackgroundVertical", PanelSkinType::HudBackgroundVertical},
    {"HudInventoryHorizontal", PanelSkinType::HudInventoryHorizontal},
    {"HudInventoryVertical", PanelSkinType::HudInventoryVertical},
    {"HudScoreHorizontal", PanelSkinType::HudScoreHorizontal},
    {"HudScoreVertical", PanelSkinType::HudScoreVertical},
    {"HudLevel", PanelSkinType::HudLevel},
    {"HudLevelHorizontal", PanelSkinType::HudLevelHorizontal},
    {"AchievementPlateBackground", PanelSkinType::AchievementPlateBackground},
    {"AchievementPlateContent", PanelSkinType::AchievementPlateContent},
    {"AchievementPopupBackground", PanelSkinType::AchievementPopupBackground},
    {"AchievementPopupContent", PanelSkinType::AchievementPopupContent},
    {"AchievementPopupHeader", PanelSkinType::AchievementPopupHeader},
    {"AchievementMessagePlateBackground", PanelSkinType::AchievementMessagePlateBackground},
    {"SettingsBackground", PanelSkinType::SettingsBackground},
    {"SettingsContent", PanelSkinType::SettingsContent},
    {"SettingsPauseBackground", PanelSkinType::SettingsPauseBackground},
    {"HowToPlayBackground", PanelSkinType::HowToPlayBackground},
    {"CollectiblesCoinsBackground", PanelSkinType::CollectiblesCoinsBackground},
    {"CollectiblesCoinsContent", PanelSkinType::CollectiblesCoinsContent},
    {"CollectiblesPopupBackground", PanelSkinType::CollectiblesPopupBackground},
    {"CollectiblesPopupContent", PanelSkinType::CollectiblesPopupContent},
    {"CollectiblesPopupHeader", PanelSkinType::CollectiblesPopupHeader},
    {"CollectiblesPopupImage", PanelSkinType::CollectiblesPopupImage},
    {"CollectiblesPopupCoins", PanelSkinType::CollectiblesPopupCoins},
    {"CollectiblesCostBackgroundCanPurchase", PanelSkinType::CollectiblesCostBackgroundCanPurchase},
    {"CollectiblesCostBackgroundCannotPurchase", PanelSkinType::CollectiblesCostBackgroundCannotPurchase},
    {"ObjectiveDescription", PanelSkinType::ObjectiveDescription},
    {"ObjectiveCounter", PanelSkinType::ObjectiveCounter},
    {"NavigationBar", PanelSkinType::NavigationBar},
    {"ConfirmationPopupBackground", PanelSkinType::ConfirmationPopupBackground},
    {"ConfirmationPopupHeader", PanelSkinType::ConfirmationPopupHeader},
    {"InputPopupBackground", PanelSkinType::InputPopupBackground},
    {"InputPopupHeader", PanelSkinType::InputPopupHeader},
    {"InputPopupField", PanelSkinType::InputPopupField},
    {"ChangeProfileBackground", PanelSkinType::ChangeProfileBackground},
    {"ChangeProfileHeader", PanelSkinType::ChangeProfileHeader},
    {"EnviroFrameLabel", PanelSkinType::EnviroFrameLabel},
    {"LoadingScreenProgress", PanelSkinType::LoadingScreenProgress},
    {"LoadingScreenCharacter", PanelSkinType::LoadingScreenCharacter},
    {"LoadingScreenTextBar", PanelSkinType::LoadingScreenTextBar},
    {"F2PMapBG", PanelSkinType::F2PMapBG},
    {"F2PShopBG", PanelSkinType::F2PShopBG},
    {"DailyRewardContent", PanelSkinType::DailyRewardContent},
    {"DialyRewardRibbon", PanelSkinType::DialyRewardRibbon},
    {"DailyRewardBG", PanelSkinType::DailyRewardBG},
    {"F2PPurchaseBG", PanelSkinType::F2PPurchaseBG},
    {"DailyTaskContentLocked", PanelSkinType::DailyTaskContentLocked},
    {"DailyTaskContentUnlocked", PanelSkinType::DailyTaskContentUnlocked},
    {"DownloadBackground", PanelSkinType::DownloadBackground},
    {"F2pMapButtonBG", PanelSkinType::F2pMapButtonBG},
    {"LevelFlag", PanelSkinType::LevelFlag},
    {"AcademyDevelopmentUpgradePanel", PanelSkinType::AcademyDevelopmentUpgradePanel},
    {"F2PObjectiveDescBG", PanelSkinType::F2PObjectiveDescBG},
    {"F2PObjectiveDescContent", PanelSkinType::F2PObjectiveDescContent},
    {"F2PObjectiveItemDesc", PanelSkinType::F2PObjectiveItemDesc},
}};

// Names of the slider types. Names are compared whole, not by their beginning, so Minigame does
// not catch MinigameDragLR or MinigameDragRL, and the order of these rows does not matter.
// Settings has a capital here but is lower case in the checkbox table, so an exact search for
// settings succeeds for checkboxes and fails for sliders.
constexpr std::array<NamedType<SliderSkinType>, 16> kSliderSkinTypeNames{{
    {"none", SliderSkinType::none},
    {"Settings", SliderSkinType::Settings},
    {"ScoreHorizontal", SliderSkinType::ScoreHorizontal},
    {"ScoreVertical", SliderSkinType::ScoreVertical},
    {"Clock", SliderSkinType::Clock},
    {"Minigame", SliderSkinType::Minigame},
    {"ProgressBar", SliderSkinType::ProgressBar},
    {"MinigameDragLR", SliderSkinType::MinigameDragLR},
    {"MinigameDragRL", SliderSkinType::MinigameDragRL},
    {"LoadingScreenBar", SliderSkinType::LoadingScreenBar},
    {"AchievementProgress", SliderSkinType::AchievementProgress},
    {"LevelsProgress", SliderSkinType::LevelsProgress},
    {"DailyTaskProgress", SliderSkinType::DailyTaskProgress},
    {"DailyTaskContentProgress", SliderSkinType::DailyTaskContentProgress},
    {"StoryJournal", SliderSkinType::StoryJournal},
    {"DownloadProgress", SliderSkinType::DownloadProgress},
}};

// Names of the scrollbar types. Even a table this short goes through the same templates as the
// long ones, so a further scrollbar type needs its enumerator, a row and a larger size, but no new
// lookup code.
constexpr std::array<NamedType<ScrollbarSkinType>, 3> kScrollbarSkinTypeNames{{
    {"none", ScrollbarSkinType::none},
    {"journal", ScrollbarSkinType::journal},
    {"previously", ScrollbarSkinType::previously},
}};

// Names of the checkbox types. The plain settings row comes before the longer names that begin
// with it, which is harmless because a match needs the full text: settings_sound fails against
// settings on length alone and goes on to its own row. Each spelling is the exact key, underscores
// included, so it must agree with the data that names the type.
constexpr std::array<NamedType<CheckboxSkinType>, 6> kCheckboxSkinTypeNames{{
    {"none", CheckboxSkinType::none},
    {"settings", CheckboxSkinType::settings},
    {"settings_notification", CheckboxSkinType::settings_notification},
    {"settings_hints", CheckboxSkinType::settings_hints},
    {"setings_music", CheckboxSkinType::setings_music},
    {"settings_sound", CheckboxSkinType::settings_sound},
}};

// Names of the animation types. Unlike the other seven tables, this one has no none row: its first
// row, dot, is an ordinary type. A caller of SkinTypeByName therefore has no neutral value to
// start from and has to use the returned bool to tell a found type from a failed search.
constexpr std::array<NamedType<AnimationSkinType>, 5> kAnimationSkinTypeNames{{
    {"dot", AnimationSkinType::dot},
    {"cash", AnimationSkinType::cash},
    {"objectivesProgressFrames", AnimationSkinType::objectivesProgressFrames},
    {"summaryCoins", AnimationSkinType::summaryCoins},
    {"stockerCounterStates", AnimationSkinType::stockerCounterStates},
}};

// Maps an enum type to its table, so that the two lookups can be written once for all enums. The
// general form is declared but deliberately left without a body: using the lookups with an enum
// that has no specialization stops the build, where an empty default table would compile and then
// fail every search at run time. A new skin enum needs its specialization before the explicit
// instantiations further down.
template <class E>
struct Names;
// The specializations differ only in the table they return. They must stand after the tables,
// which they refer to, and before the point where the lookups are instantiated, because a
// specialization declared after its first use is an error.
template <>
struct Names<ButtonSkinType> {
    // The return type is deduced because every table has its own array type: the size is part of
    // it, 79 rows here and 81 for texts. The reference matters as well, since returning plain auto
    // would copy the whole array on each lookup. The array has static storage, so the reference
    // never dangles.
    static const auto& Table() { return kButtonSkinTypeNames; }
};
template <>
struct Names<TextSkinType> {
    static const auto& Table() { return kTextSkinTypeNames; }
};
template <>
struct Names<ImageSkinType> {
    static const auto& Table() { return kImageSkinTypeNames; }
};
template <>
struct Names<PanelSkinType> {
    static const auto& Table() { return kPanelSkinTypeNames; }
};
template <>
struct Names<SliderSkinType> {
    static const auto& Table() { return kSliderSkinTypeNames; }
};
template <>
struct Names<ScrollbarSkinType> {
    static const auto& Table() { return kScrollbarSkinTypeNames; }
};
template <>
struct Names<CheckboxSkinType> {
    static const auto& Table() { return kCheckboxSkinTypeNames; }
};
// The last of the eight specializations. The set has to match the enums instantiated below: an
// instantiation without a specialization does not compile, while a specialization without an
// instantiation compiles but leaves other source files with nothing to link against.
template <>
struct Names<AnimationSkinType> {
    static const auto& Table() { return kAnimationSkinTypeNames; }
};

// Compares two names without regard to letter case. The lengths are checked first, so most rows of
// a long table are refused without lowering any text. For example, iconshop and IconShop both have
// 8 characters and are then compared in lower case, while IconShops with 9 is refused at once.
// Both sides are lowered, so neither the tables nor the callers have to keep to one style.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && engine::AsciiLower(a) == engine::AsciiLower(b);
}

}  // namespace

// Finds the type whose row carries the given name and reports whether there was one. The result
// goes into the type parameter only on a match; on failure the caller's value is left as it was.
// The Get functions depend on this: they store the fallback first and let a successful search
// replace it. A caller that passes an uninitialised variable must check the returned bool before
// reading it. The default for ignoreCase belongs to the declaration, so it cannot be repeated
// here.
template <class E>
bool SkinTypeByName(std::string_view name, E& type, bool ignoreCase) {
    // Walks the rows in table order and stops at the first match, so if two rows carried the same
    // name the earlier one would win. Searching the button table for close tests none, normal and
    // play, then matches on the fourth row. The choice between exact and case-blind comparison is
    // made per row, and an exact comparison never lowers any text.
    for (const auto& entry : Names<E>::Table())
        if (ignoreCase ? SameIgnoringCase(entry.name, name) : entry.name == name) {
            // The only write to the caller's variable. It comes straight before the return, so no
            // later row can overwrite the value.
            type = entry.type;
            return true;
        }
    // Reached when no row matched. An empty name also ends here, as long as each table's size
    // equals its row count, because no written row has an empty name. Nothing is logged at this
    // level; whether an unknown name deserves a warning is left to the caller.
    return false;
}

// The reverse of SkinTypeByName: returns the name written in the row for a value. It also serves
// as a validity test, since SkinTemplate::KnownType casts nothing and looks nothing up itself but
// asks whether this result is empty. An enumerator that exists but has no row here is thus treated
// like an unknown number: it is reported and the template skips it. The returned view points at a
// literal, so callers may keep it without copying.
template <class E>
std::string_view SkinTypeName(E type) {
    // Compares values and not positions, so a number read from scene data is never used as an
    // index and cannot reach outside the table. If two rows had the same value, the first would
    // supply the name, while both names would still lead to that value in the other direction.
    for (const auto& entry : Names<E>::Table())
        if (entry.type == type) return entry.name;
    // An empty view means that no row has this value. This is an expected outcome and not an
    // error, because an enum variable can hold a number that matches none of its enumerators.
    // Callers that print the name should be ready for it to be blank.
    return {};
}

// The template bodies and the tables are visible only in this source file, so the versions that
// other files call have to be generated here. Each enum needs both lines, one for each direction;
// without them a call from elsewhere would compile against the header and then fail at link time.
// The enum appears in the angle brackets and again in the parameters, and these must agree. The
// lines have to follow both function bodies and all Names specializations.
template bool SkinTypeByName<ButtonSkinType>(std::string_view, ButtonSkinType&, bool);
template std::string_view SkinTypeName<ButtonSkinType>(ButtonSkinType);
template bool SkinTypeByName<TextSkinType>(std::string_view, TextSkinType&, bool);
template std::string_view SkinTypeName<TextSkinType>(TextSkinType);
template bool SkinTypeByName<ImageSkinType>(std::string_view, ImageSkinType&, bool);
template std::string_view SkinTypeName<ImageSkinType>(ImageSkinType);
template bool SkinTypeByName<PanelSkinType>(std::string_view, PanelSkinType&, bool);
template std::string_view SkinTypeName<PanelSkinType>(PanelSkinType);
template bool SkinTypeByName<SliderSkinType>(std::string_view, SliderSkinType&, bool);
template std::string_view SkinTypeName<SliderSkinType>(SliderSkinType);
template bool SkinTypeByName<ScrollbarSkinType>(std::string_view, ScrollbarSkinType&, bool);
template std::string_view SkinTypeName<ScrollbarSkinType>(ScrollbarSkinType);
template bool SkinTypeByName<CheckboxSkinType>(std::string_view, CheckboxSkinType&, bool);
template std::string_view SkinTypeName<CheckboxSkinType>(CheckboxSkinType);
// The animation pair closes the list. There is no Get function here for animations, panels,
// sliders, scrollbars or checkboxes, so code in other files that looks up those types by name
// relies directly on these instantiations.
template bool SkinTypeByName<AnimationSkinType>(std::string_view, AnimationSkinType&, bool);
template std::string_view SkinTypeName<AnimationSkinType>(AnimationSkinType);

// Turns a button type's name into its value, with none for a name that has no row. For example,
// close gives ButtonSkinType::close, while closed matches nothing and gives none. The caller
// cannot tell an unknown name from the name none, and no warning is written; code that needs the
// difference should call SkinTypeByName and test its result.
ButtonSkinType GetButtonSkinType(std::string_view name) {
    ButtonSkinType type = ButtonSkinType::none;
    // The bool is dropped on purpose: a failed search leaves the none stored above in place, which
    // is the answer wanted. The comparison mode is not passed, so it follows the default given
    // where the template is declared.
    SkinTypeByName(name, type);
    return type;
}

// Works as GetButtonSkinType does, on the text table: the preset none survives an unknown name,
// and nothing is logged. The template's enum is deduced from the variable's type, so declaring it
// as TextSkinType is also what selects the table.
TextSkinType GetTextSkinType(std::string_view name) {
    TextSkinType type = TextSkinType::none;
    SkinTypeByName(name, type);
    return type;
}

// Differs from the button and text versions in two ways: it always ignores letter case, and it
// warns about a name it cannot find. MiscCoin, misccoin and MISCCOIN all give
// ImageSkinType::MiscCoin. The names None and none both match the first row, so asking for no
// image by name is a successful search and causes no warning.
ImageSkinType GetImageSkinType(std::string_view name) {
    ImageSkinType type = ImageSkinType::None;
    // The search fills in type as part of the condition, so this line does the lookup as well as
    // the check. On failure type still holds None, and the function goes on to return it, so the
    // caller gets a usable value besides the warning. The warning is not limited to once per name:
    // each failed call writes it again. The view is turned into a std::string because a string
    // literal and a string_view cannot be joined with plus.
    if (!SkinTypeByName(name, type, true)) ROOT_DebugManager::PromptWarning("Unknown image skin type: " + std::string(name));
    return type;
}

}  // namespace Root
