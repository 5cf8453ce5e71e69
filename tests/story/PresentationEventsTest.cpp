// What each presentation event does when it plays, when it is skipped and when what it
// names is missing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PresentationFixture.h"
#include "engine/audio/AudioSystem.h"
#include "engine/video/VideoPlayer.h"
#include "progress/ROOT_Slot.h"
#include "story/SimpleTogglable.h"
#include "story/TimelineEventCAMERA.h"
#include "story/TimelineEventCREDITSLINE.h"
#include "story/TimelineEventCUTSCENETEXT.h"
#include "story/TimelineEventFADEOUT.h"
#include "story/TimelineEventSOUND.h"
#include "story/TimelineEventTEXT.h"
#include "story/TimelineEventTHEME.h"
#include "story/TimelineEventTOGGLE.h"
#include "story/TimelineEventVIDEO.h"

namespace {

using Root::ROOT_Timeline;
using storytest::Cells;

// Shortcuts for building a timeline and looking at its events. In the fixture's frames of 0.125 s,
// eight make a second. The cells of a row are, in order: event type, delay, duration, object name,
// position, argument and text; trailing ones may be left out.
class PresentationEventsTest : public storytest::PresentationFixture {
protected:
    template <class T>
    T* Event(ROOT_Timeline* timeline, size_t index = 0) {
        // Gives null if the event at that index is of another type, while an index past the end
        // throws.
        return dynamic_cast<T*>(timeline->events.at(index).Get());
    }
    // Plays a script of one row from its first frame.
    template <class T>
    T* PlayOne(const Cells& row, ROOT_Timeline::TimelineType type = ROOT_Timeline::TimelineType::Intro) {
        // The HOLD row behind it keeps the timeline from ending with the tested row, so the
        // returned event can still be examined.
        ROOT_Timeline* timeline = Build({row, {"HOLD", "0"}}, type);
        timeline->Play(false);
        Frames(1);
        return Event<T>(timeline);
    }
    // Searches everything logged so far, so a fragment has to be one that no earlier step of the
    // test has produced.
    bool Warned(const std::string& fragment) const {
        for (const std::string& w : Root::ROOT_DebugManager::warningLog())
            if (w.find(fragment) != std::string::npos) return true;
        return false;
    }
    bool Errored(const std::string& fragment) const { return log.Contains(fragment, engine::LogLevel::Error); }
    Root::SimpleTogglable* Togglable(const std::string& name, bool on) {
        auto* t = world->CreateObject(name)->AddComponent<Root::SimpleTogglable>();
        // Set before Init() so that it counts as the state the object starts from, which is also
        // the one a cleared timeline returns to.
        t->initState = on;
        t->Init();
        return t;
    }
};

TEST_F(PresentationEventsTest, ToggleFlipsWithoutStatesGoesThroughItsStatesAndIsPutBackByClear) {
    Root::SimpleTogglable* lamp = Togglable("Lamp", true);
    Root::SimpleTogglable* door = Togglable("Door", true);
    ROOT_Timeline* timeline =
        Build({{"TOGGLE...", "0", "", "Lamp"}, {"TOGGLE", "0", "", "Door", "", "2 0"}, {"TOGGLE", "0", "", "Lamp"}},
              ROOT_Timeline::TimelineType::Gameplay);
    timeline->Play(false);
    // The dots after the first TOGGLE let the next row play along with it, so one frame switches
    // both the lamp and the door. The lamp's row names no state and therefore flips it.
    Frames(1);
    EXPECT_FALSE(lamp->GetGameObject().ActiveSelf());
    EXPECT_FALSE(door->GetGameObject().ActiveSelf());  // 2 then 0: ends switched off
    // The third row, in a block of its own, flips the lamp back on.
    Frames(2);
    EXPECT_TRUE(lamp->GetGameObject().ActiveSelf());
    EXPECT_EQ(timeline->usedTogglables.size(), 2u);  // each once
    // The lamp is on at this point, so it is switched off by hand; otherwise Clear() would have
    // nothing to restore and the check would prove little.
    lamp->Toggle("0");
    timeline->Clear();
    EXPECT_TRUE(lamp->GetGameObject().ActiveSelf());
    EXPECT_TRUE(door->GetGameObject().ActiveSelf());
    EXPECT_TRUE(timeline->usedTogglables.empty());
}

TEST_F(PresentationEventsTest, ToggleOfAnUnknownObjectWarnsAndFinishesWithoutEffect) {
    auto* toggle = PlayOne<Root::TimelineEventTOGGLE>({"TOGGLE", "0", "", "Ghost"});
    // An event that finds no object must still finish, or the block would wait for it.
    EXPECT_TRUE(toggle->Finished);
    EXPECT_TRUE(Warned("Togglable not found!"));
    EXPECT_TRUE(Warned("Ghost"));
}

TEST_F(PresentationEventsTest, SkippingAToggleAppliesIt) {
    Root::SimpleTogglable* lamp = Togglable("Lamp", true);
    ROOT_Timeline* timeline = Build({{"TOGGLE", "0", "", "Lamp", "", "0"}});
    // The timeline was never played, yet its lasting effect on the lamp must be there afterwards.
    timeline->SkipToEnd();
    EXPECT_FALSE(lamp->GetGameObject().ActiveSelf());
}

TEST_F(PresentationEventsTest, CameraMovesOverItsDurationAndSkippingPutsItThereAtOnce) {
    ROOT_Timeline* timeline = Build({{"CAMERA", "0", "0.5", "", "1 2 0"}, {"HOLD", "0"}});
    timeline->Play(false);
    Frames(1);
    auto* move = Event<Root::TimelineEventCAMERA>(timeline);
    // The scene position holds the destination from the first frame, while IsMoving tells that the
    // view is still on its way.
    EXPECT_EQ(cameras->ScenePosition, (engine::Vec2{1, 2}));
    EXPECT_FLOAT_EQ(cameras->SceneScale, 1);  // the size 0 became 1
    EXPECT_FALSE(move->Finished);
    EXPECT_TRUE(cameras->IsMoving);
    // The move takes 0.5 s, which is four frames; six leave room for the frame in which it ends.
    Frames(6);
    EXPECT_TRUE(move->Finished);

    ROOT_Timeline* skipped = Build({{"CAMERA", "0", "4", "", "-3 1 2"}});
    skipped->Play(false);
    Frames(1);
    auto* long_move = Event<Root::TimelineEventCAMERA>(skipped);
    // Nearly all of the four seconds are still ahead. The event is finished at once, and the
    // camera has settled by two frames later.
    long_move->Skip();
    EXPECT_TRUE(long_move->Finished);
    Frames(2);
    EXPECT_FALSE(cameras->IsMoving);
    EXPECT_EQ(cameras->ScenePosition, (engine::Vec2{-3, 1}));
    EXPECT_FLOAT_EQ(cameras->SceneScale, 2);
}

TEST_F(PresentationEventsTest, FadeOutTakesHalfASecondWithoutADurationAndSkippingCoversAtOnce) {
    ROOT_Timeline* timeline = Build({{"FADEOUT", "0"}, {"HOLD", "0"}});
    timeline->Play(false);
    Frames(1);
    auto* fade = Event<Root::TimelineEventFADEOUT>(timeline);
    EXPECT_TRUE(ui->CurtainLocked());
    Frames(3);
    EXPECT_FALSE(fade->Finished);  // 0.375 s
    Frames(1);
    EXPECT_TRUE(fade->Finished);  // 0.5 s

    // Opens the curtain again, so that the checks below can only pass if the skipped fade closes
    // it.
    ui->SheetFadeIn(0);
    // A duration of 3 s is given, but skipping must not wait for it.
    ROOT_Timeline* skipped = Build({{"FADEOUT", "0", "3"}});
    skipped->SkipToEnd();
    EXPECT_TRUE(ui->CurtainLocked());
    EXPECT_FLOAT_EQ(ui->curtainOpacity, 1);
}

TEST_F(PresentationEventsTest, TextOpensTheStoryPopupWithItsTextAndAnEmptyTextClosesIt) {
    ROOT_Timeline* timeline = Build({{"TEXT", "0", "", "", "", "", "The workshop opens"}, {"TEXT", "1"}});
    timeline->Play(false);
    Frames(1);
    EXPECT_TRUE(textPopup->IsOpen());
    EXPECT_EQ(textPopup->header->text, "The workshop opens");
    // The second row waits for one second in its own block; nine frames are 1.125 s, enough for
    // the delay and the change of block.
    Frames(9);
    EXPECT_FALSE(textPopup->IsOpen());
    // Starts as true so that the false below must have been written by Escape() itself.
    bool handled = true;
    textPopup->Escape(handled);
    EXPECT_FALSE(handled);  // the back key goes on below
}

TEST_F(PresentationEventsTest, ACutsceneTextOfThreeSecondsFadesOutAfterTwoAndFinishesAfterThree) {
    ROOT_Timeline* timeline = Build({{"CUTSCENETEXT", "0", "3", "", "", "", "Years later"}, {"HOLD", "0"}});
    timeline->Play(false);
    Frames(1);
    auto* line = Event<Root::TimelineEventCUTSCENETEXT>(timeline);
    ASSERT_TRUE(line->IsReadyToPlay());
    EXPECT_EQ(line->TextComponent()->text, "Years later");
    EXPECT_EQ(line->TextComponent()->GetGameObject().Name(), Root::TimelineEventCUTSCENETEXT::TextObjectName);
    // Its timer starts with the frame after it played and is read before it grows.
    Frames(17);  // the timer reads 2 s
    EXPECT_FALSE(line->IsFadingOut());
    Frames(1);
    EXPECT_TRUE(line->IsFadingOut());
    Frames(7);  // the timer reads 3 s
    EXPECT_FALSE(line->Finished);
    // The same lag applies at the end: 25 frames bring the reading to 3 s, and the 26th finishes
    // the line.
    Frames(1);
    EXPECT_TRUE(line->Finished);
}

TEST_F(PresentationEventsTest, CutsceneTextsShareOneCanvasAndOneTextObject) {
    ROOT_Timeline* timeline = Build({{"CUTSCENETEXT", "0", "1", "", "", "", "one"}, {"CUTSCENETEXT", "0", "1", "", "", "", "two"}});
    timeline->Play(false);
    // 3.75 s, enough for two lines of one second each, the fades and the change of block.
    Frames(30);
    EXPECT_EQ(world->FindObjectsOfType<engine::Canvas>(true).size(), 2u);  // the UI's and the cutscene's
    // Counted by name over the objects of the world, since a second text object would not show up
    // through the event, which knows just its own.
    int textObjects = 0;
    world->VisitObjects(true, [&](engine::GameObject& o) {
        // Returning true keeps the visit going to the next object.
        textObjects += o.Name() == Root::TimelineEventCUTSCENETEXT::TextObjectName ? 1 : 0;
        return true;
    });
    EXPECT_EQ(textObjects, 1);
    // The shared object was reused, so it now carries the later line.
    EXPECT_EQ(world->FindByName(Root::TimelineEventCUTSCENETEXT::TextObjectName, true)->GetComponent<engine::Text>()->text, "two");
}

TEST_F(PresentationEventsTest, ASkippedCutsceneTextFinishesAFrameLaterAndOneNeverPlayedNeverShows) {
    ROOT_Timeline* timeline = Build({{"CUTSCENETEXT", "0", "3", "", "", "", "shown"}, {"HOLD", "0"}});
    timeline->Play(false);
    Frames(2);
    auto* line = Event<Root::TimelineEventCUTSCENETEXT>(timeline);
    // Skipping a line that is showing starts its fade and leaves the finishing to the next frame.
    line->Skip();
    EXPECT_TRUE(line->IsFadingOut());
    EXPECT_FALSE(line->Finished);
    Frames(1);
    EXPECT_TRUE(line->Finished);

    ROOT_Timeline* unplayed = Build({{"CUTSCENETEXT", "0", "3", "", "", "", "hidden"}});
    auto* never = Event<Root::TimelineEventCUTSCENETEXT>(unplayed);
    unplayed->SkipToEnd();
    EXPECT_TRUE(never->Finished);
    // Both lines use the same text object, so if the unplayed one had shown itself, its text would
    // be found here.
    EXPECT_EQ(line->TextComponent()->text, "shown");
}

// Fault: a line without its text template held its block until a skip that may never come.
TEST_F(PresentationEventsTest, ACutsceneTextWithoutItsTemplateIsReportedAndItsBlockGoesOn) {
    // Takes away the template that the line's text object would be made from.
    ui->cutscenesTextPrefab.Reset();
    ROOT_Timeline* timeline = Build({{"CUTSCENETEXT", "0", "3", "", "", "", "lost"}, {"HOLD", "0"}});
    timeline->Play(false);
    Frames(3);
    EXPECT_TRUE(Event<Root::TimelineEventCUTSCENETEXT>(timeline)->Finished);
    EXPECT_TRUE(Warned("CUTSCENETEXT has no text object"));
    // The next block has started, so the failed line did not hold the timeline up.
    EXPECT_TRUE(Event<storytest::HoldEvent>(timeline, 1)->Started);
}

TEST_F(PresentationEventsTest, CreditsLinesGoUnderTheTaggedParentTranslatedOrAreReportedWithoutIt) {
    engine::GameObject* lineTemplate = ui->creditsLinePrefab.Get();
    // The needed parts are missing one after the other: first the template, then the tagged
    // parent, then the parent's canvas. Each has its own warning, and the last stage has all
    // three.
    ui->creditsLinePrefab.Reset();
    auto* untemplated = PlayOne<Root::TimelineEventCREDITSLINE>({"CREDITS_LINE", "0", "", "", "", "", "ui_credits_title"});
    EXPECT_TRUE(untemplated->Finished);
    EXPECT_TRUE(Warned("creditsLinePrefab"));
    // Put back so that the next warning can only be about the parent.
    ui->creditsLinePrefab.Reset(lineTemplate);

    auto* missing = PlayOne<Root::TimelineEventCREDITSLINE>({"CREDITS_LINE", "0", "", "", "", "", "ui_credits_title"});
    EXPECT_TRUE(missing->Finished);
    EXPECT_TRUE(Warned("CreditsParent"));

    engine::GameObject* parent = world->CreateObject("Credits", nullptr, true);
    // The parent is found by this tag; its name plays no part.
    parent->SetTag("CreditsParent");
    ROOT_Timeline* noCanvas = Build({{"CREDITS_LINE", "0", "", "", "", "", "ui_credits_title"}});
    noCanvas->Play(false);
    Frames(1);
    EXPECT_TRUE(Warned("Credits parent doesn't have a Canvas component!"));
    // The line is given up before anything is attached, so no half-made child remains.
    EXPECT_EQ(parent->Children().size(), 0u);

    auto* canvas = parent->AddComponent<engine::Canvas>();
    ROOT_Timeline* timeline =
        Build({{"CREDITS_LINE", "0", "", "", "", "", "ui_credits_title"}, {"CREDITS_LINE", "0", "", "", "", "", "ui_credits_thanks"}});
    timeline->Play(false);
    Frames(3);  // the second line's block starts a frame after the first's ends
    ASSERT_EQ(parent->Children().size(), 2u);
    // Children stand in the order in which their rows played, and the first stays visible when the
    // second arrives.
    EXPECT_EQ(parent->Children()[1]->GetComponent<engine::Text>()->text, "ui_credits_thanks");
    EXPECT_TRUE(parent->Children()[0]->ActiveSelf());
    // Showing a line also switches the parent's canvas to drawing through the scene's camera.
    EXPECT_EQ(canvas->renderMode, engine::CanvasRenderMode::ScreenSpaceCamera);
    EXPECT_EQ(canvas->worldCamera.Get(), camera);
}

TEST_F(PresentationEventsTest, AnAmbientSoundPlaysOnTheAmbientSourceAndAStopSilencesIt) {
    // The clip has to be known before the row asks for it by name.
    AddClip("audio/chime.wav");
    // The mark (amb) sends the clip to the ambient source. The second row names no clip and its
    // (stp) stops what is playing there.
    ROOT_Timeline* timeline = Build({{"SOUND", "0", "", "", "", "chime(amb)"}, {"SOUND", "1", "", "", "", "(stp)"}, {"HOLD", "0"}});
    timeline->Play(false);
    Frames(1);
    engine::AudioSource* ambient = audio->ambient.Get();
    ASSERT_NE(ambient, nullptr);
    ASSERT_TRUE(ambient->Clip());
    EXPECT_EQ(ambient->Clip()->Name(), "chime");
    EXPECT_TRUE(ambient->IsPlaying());
    Frames(8);  // the stop's block began a frame later: it waits one more second
    EXPECT_TRUE(ambient->IsPlaying());
    Frames(2);
    EXPECT_FALSE(ambient->IsPlaying());
}

TEST_F(PresentationEventsTest, AShortSoundPlaysOnceAndSkippingSilencesTheSoundSource) {
    AddClip("audio/chime.wav");
    auto* sound = PlayOne<Root::TimelineEventSOUND>({"SOUND", "0", "", "", "", "other chime"});
    ASSERT_TRUE(sound->Clip());  // the last item counts
    // A short sound is played as a one-shot on the shared sound source, not as that source's clip.
    EXPECT_EQ(audio->sound->OneShotCount(), 1u);
    // The event has already started its sound, so skipping has to silence it.
    sound->Skip();
    EXPECT_EQ(audio->sound->OneShotCount(), 0u);
    // An unknown clip plays nothing and the event still finishes.
    auto* unknown = PlayOne<Root::TimelineEventSOUND>({"SOUND", "0", "", "", "", "thunder"});
    EXPECT_FALSE(unknown->Clip());
    EXPECT_TRUE(unknown->Finished);
}

TEST_F(PresentationEventsTest, ThemeMakesItsThemeCurrentAndAnUnknownOneIsReported) {
    // A theme is looked up by the name of the object it sits on.
    world->CreateObject("cafe_morning")->AddComponent<Root::Theme>();
    // The flag belongs to the class and not to one timeline, so it is lowered first to make sure
    // this event raises it.
    ROOT_Timeline::ThemeChanged() = false;
    auto* theme = PlayOne<Root::TimelineEventTHEME>({"THEME", "0", "0", "cafe_morning"});
    EXPECT_TRUE(theme->Finished);
    ASSERT_NE(themes->CurrentTheme(), nullptr);
    EXPECT_EQ(themes->CurrentTheme()->GetGameObject().Name(), "cafe_morning");
    EXPECT_TRUE(ROOT_Timeline::ThemeChanged());

    auto* unknown = PlayOne<Root::TimelineEventTHEME>({"THEME", "0", "0", "no_such_theme"});
    // The event finishes even though its theme is missing; the failure goes to the timeline's
    // errors.
    EXPECT_TRUE(unknown->Finished);
    bool reported = false;
    for (const std::string& e : TimelineErrors()) reported = reported || e.find("no_such_theme") != std::string::npos;
    EXPECT_TRUE(reported);
}

// Fault: a video that could not be found held its block until a skip that may never come.
TEST_F(PresentationEventsTest, AVideoThatCannotBeFoundIsReportedAndItsBlockGoesOn) {
    ROOT_Timeline* timeline = Build({{"VIDEO", "0", "", "", "", "no_such_clip"}, {"HOLD", "0"}});
    timeline->Play(false);
    Frames(3);
    auto* video = Event<Root::TimelineEventVIDEO>(timeline);
    EXPECT_TRUE(video->Finished);
    // Nothing was started, so there is no playback left behind that would need stopping.
    EXPECT_FALSE(video->Playing());
    EXPECT_TRUE(Errored("Couldn't find video of name no_such_clip in Video Clips on Main Config."));
    EXPECT_TRUE(Event<storytest::HoldEvent>(timeline, 1)->Started);
    EXPECT_EQ(camera->cullingMask, -1);  // untouched
}

TEST_F(PresentationEventsTest, AnEmptyVideoNameIsReportedWhenTheRowIsBuilt) {
    // Build() alone has to report it; the timeline is never played here.
    Build({{"VIDEO", "0"}});
    EXPECT_TRUE(Errored("Timeline Event VIDEO got empty arg. It should be name of video."));
}

// Fault: the silenced music was stored as the player's music volume and never came back.
TEST_F(PresentationEventsTest, AVideoPlaysOnTheGameplayCameraWithTheMusicSilencedAndPutsBothBackAtItsEnd) {
    audio->SetMusicVolume(0.7f);
    const float storedBefore = Store().GetFloat(Root::ROOT_AudioManager::MUSIC_VOLUME_KEY, -1);
    // A mask other than the usual -1, so that putting the old one back can be told from resetting
    // to the default.
    camera->cullingMask = 0x7;
    // The mixer's volume for the music group is separate from the setting kept by the audio
    // manager. The video mutes the former and leaves the latter alone.
    engine::AudioSystem& mix = engine::AudioSystem::Of(*world);
    ROOT_Timeline* timeline = Build({{"VIDEO", "0", "", "", "", "opening"}, {"HOLD", "0"}});
    timeline->Play(false);
    Frames(1);
    auto* video = Event<Root::TimelineEventVIDEO>(timeline);
    ASSERT_TRUE(video->Playing());
    engine::VideoPlayer* player = video->Player();
    ASSERT_NE(player, nullptr);
    // The player is a component on the gameplay camera's own object.
    EXPECT_EQ(player->gameObject(), camera->gameObject());
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(camera->cullingMask, 1 << 5);  // only the UI layer
    EXPECT_FLOAT_EQ(mix.MasterVolume(engine::AudioGroup::Music), 0);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.7f);  // the player's setting is untouched...
    EXPECT_FLOAT_EQ(Store().GetFloat(Root::ROOT_AudioManager::MUSIC_VOLUME_KEY, -1), storedBefore);  // ...and so is the store
    // The video's own sound follows the sound volume, which the muted music does not affect.
    EXPECT_FLOAT_EQ(player->GetDirectAudioVolume(0), audio->SoundVolume());

    Frames(14);  // 1.875 s of a 2 s clip
    EXPECT_FALSE(video->Finished);
    // Passes the two-second mark with a frame or two to spare for the end to be noticed.
    Frames(3);
    EXPECT_TRUE(video->Finished);
    EXPECT_FALSE(video->Playing());
    EXPECT_EQ(camera->cullingMask, 0x7);
    EXPECT_FLOAT_EQ(mix.MasterVolume(engine::AudioGroup::Music), 1);
    EXPECT_FLOAT_EQ(Store().GetFloat(Root::ROOT_AudioManager::MUSIC_VOLUME_KEY, -1), storedBefore);
    // The player component stays on the camera but is switched off, so it draws nothing more.
    EXPECT_FALSE(player->Enabled());
    EXPECT_TRUE(Event<storytest::HoldEvent>(timeline, 1)->Started);
}

TEST_F(PresentationEventsTest, SkippingAVideoBeforeItPlaysLeavesTheCameraAndMusicAloneAndSkippingAPlayingOneRestoresThem) {
    engine::AudioSystem& mix = engine::AudioSystem::Of(*world);
    // Neither silent nor full, so both a wrong reset to 1 and a lasting mute would be noticed.
    mix.SetMasterVolume(engine::AudioGroup::Music, 0.8f);
    ROOT_Timeline* waiting = Build({{"HOLD", "0"}, {"VIDEO", "0", "", "", "", "opening"}});
    auto* unplayed = Event<Root::TimelineEventVIDEO>(waiting, 1);
    // This event has saved nothing yet. Restoring anyway would overwrite the mask and the volume
    // with values that were never read from them.
    unplayed->Skip();
    EXPECT_TRUE(unplayed->Finished);
    EXPECT_EQ(camera->cullingMask, -1);
    EXPECT_FLOAT_EQ(mix.MasterVolume(engine::AudioGroup::Music), 0.8f);
    // The player is made only when a video plays, so the camera has none so far.
    EXPECT_EQ(camera->GetGameObject().GetComponent<engine::VideoPlayer>(), nullptr);

    auto* playing = PlayOne<Root::TimelineEventVIDEO>({"VIDEO", "0", "", "", "", "opening"});
    ASSERT_TRUE(playing->Playing());
    // Skipped in the middle of the clip, while the camera and the music are still changed.
    Frames(4);
    playing->Skip();
    EXPECT_TRUE(playing->Finished);
    // Put back by the skip itself, before another frame runs.
    EXPECT_EQ(camera->cullingMask, -1);
    EXPECT_FLOAT_EQ(mix.MasterVolume(engine::AudioGroup::Music), 0.8f);
    EXPECT_FALSE(playing->Player()->IsPlaying());
}

TEST_F(PresentationEventsTest, AVideoDestroyedWhilePlayingPutsTheCameraAndMusicBack) {
    ROOT_Timeline* timeline = Build({{"VIDEO", "0", "", "", "", "opening"}});
    timeline->Play(false);
    Frames(1);
    ASSERT_TRUE(Event<Root::TimelineEventVIDEO>(timeline)->Playing());
    // Removes the event without finishing or skipping it, so its destruction is the last chance to
    // restore both. The frame after it lets the removal take effect.
    timeline->Clear();
    Frames(1);
    EXPECT_EQ(camera->cullingMask, -1);
    EXPECT_FLOAT_EQ(engine::AudioSystem::Of(*world).MasterVolume(engine::AudioGroup::Music), 1);
}

// Fault: every game cutscene marked the intro, the outro or both.
TEST_F(PresentationEventsTest, TheGameIntroOutroAndCreditsEachMarkOnlyThemselves) {
    struct Case {
        std::string content;
        int intro, outro;
    };
    // After each cutscene only the mark belonging to it may have changed from 0 to 2; the credits
    // leave both at 0.
    const Case cases[] = {{"Intro", 2, 0}, {"Outro", 0, 2}, {"Credits", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // Each case starts from an emptied store and a new profile, as a mark left by the case
        // before would hide or fake a result.
        ResetRegistry();
        Store().DeleteAll();
        auto profile = StartProfile();
        // The game outro plays after the last level.
        profile->LastLevel(std::string("1_1"));
        profile->LastPlayedLevel("1_1");
        // The kind of cutscene is told by the content the host is running, not by the timeline's
        // rows, which are the same in all three cases.
        host->contentId = c.content;
        levelManager.levelId = "";  // no level: a game cutscene
        ROOT_Timeline* timeline = Build({{"HOLD", "0"}});
        timeline->Play(false);
        Frames(1);
        // The hold ends only when told to. Finishing it lets the timeline run out by itself, which
        // is when the marks are set.
        Event<storytest::HoldEvent>(timeline)->Finish();
        Frames(3);
        // Makes sure the timeline has really come to its end; otherwise the zeros expected below
        // could pass just because nothing had happened yet.
        ASSERT_TRUE(Destroyed(timeline));
        EXPECT_EQ(profile->SelectedSlot()->isIntroWatched, c.intro);
        EXPECT_EQ(profile->SelectedSlot()->isOutroWatched, c.outro);
    }
}

}  // namespace
