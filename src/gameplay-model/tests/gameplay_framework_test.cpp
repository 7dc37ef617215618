/*
 * Runs a complete small mode through the gameplay framework: setup, animations, end, reset, saving
 * and resuming. The fixture binds the mode, its setup provider and three transitions under one id,
 * and the tests then drive it through GameplayTransitionsService as a game would. Bindings must be
 * complete before Initialize, which LoadLevelNine calls before it sends the level. Saves go
 * through the cache and a real file, so resuming is checked on what was written.
 */
#include <gmock/gmock.h>

#include "gameplay-model/gameplay/gameplay_controller_base.h"
#include "gameplay-model/gameplay/gameplay_installers.h"
#include "gameplay-model/history/gameplay_streams.h"
#include "gameplay-model/sample/sample_gameplay.h"
#include "gameplay-model/transitions/setup_info_provider.h"
#include "platform/testing/frame_test.h"

namespace tessary::gameplay_model {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using State = GameTransitionStateEnum;
// The sample runs under the id Riddle. The installers, the transitions and the save cache must be
// given this same id to find each other.
constexpr GameplayEnum Mode = GameplayEnum::Riddle;

/// A whole mode on top of the sample model.
class SampleGameplay final : public GameplayControllerBase,
                             public IGameplaySetup<SampleGameplaySetupInfo>,
                             public IGameplaySaveProvider<SampleGameplaySaveData>,
                             public IGameplaySaveValidator<SampleGameplaySaveData> {
public:
    explicit SampleGameplay(GameplayEnum mode) : GameplayControllerBase(mode) {}
    using GameplayControllerBase::EndGameplay;

    // The model is filled before StartGameplay, so the mode is not running while its numbers and
    // text are still those of an earlier level.
    void Setup(const SampleGameplaySetupInfo& setup) override {
        setupAction->Setup(setup);
        StartGameplay();
    }
    // The base's Reset stops the mode and cancels ResetToken(), so an animation that is still
    // waiting ends with OperationCanceled.
    void Reset() override {
        resetAction->Reset();
        GameplayControllerBase::Reset();
    }
    // Both animations wait on ResetToken() and ignore the token they are passed, so it is a reset
    // that cuts them short.
    Task<> OpeningAnimation(CancellationToken) override { return tessary::Delay(1, ResetToken()); }
    Task<> ClosingAnimation(CancellationToken) override { return tessary::Delay(1, ResetToken()); }
    SampleGameplaySaveData WriteSave() override { return {numbers->Numbers(), text->Text()}; }
    bool ValidateSave(const SampleGameplaySaveData& data) override { return !data.Numbers.empty(); }

private:
    Inject<ISampleGameplaySetupAction> setupAction;
    Inject<ISampleGameplayResetAction> resetAction;
    Inject<ISampleGameplayNumbers> numbers;
    Inject<ISampleGameplayText> text;
};

// Plays two parts: it tells which mode is on screen, and it emits the debug console's request to
// end that mode. Tests change current to see whether the sample obeys the request.
struct Screen final : ICurrentGameplayService, Emits<debug::IDebugConsoleInGameEndCurrentGameplayStream> {
    const IReadOnlyReactiveProperty<GameplayEnum>& CurrentGameplayType() const override { return current; }
    void EndGameplay() override { Emit(Unit{}); }

    ReactiveProperty<GameplayEnum> current{Mode};
};

class GameplayFrameworkTest : public FrameTest {
protected:
    GameplayFrameworkTest() {
        BindController<Screen, ICurrentGameplayService>(container);
        container.BindSubject<menus::ICurrentLevelStream>();
        container.Bind<framework::IoService>("0123456789abcdef", "0123456789abcdef").As<framework::IIoService>();
        container.Install<SampleGameplayInstaller>();
        container.Install<GameplayInstaller<SampleGameplay, SampleGameplaySetupInfo, SampleGameplaySaveData>>(Mode);
        // The first function makes the setup from a save, the second from the level. Level nine
        // therefore starts with the numbers {9} and the text a, b, c, while a resumed mode starts
        // with whatever was saved.
        container.Install<BasicSetupInfoProviderInstaller<SampleGameplaySaveData, SampleGameplaySetupInfo>>(
            Mode, [](const auto& save) { return SampleGameplaySetupInfo{save.Numbers, save.Text}; },
            [](const auto& level) { return SampleGameplaySetupInfo{{level.LevelIndex()}, {"a", "b", "c"}}; });
        BindStream<GameplayEndedStream>(container);
        container.Bind<GameplayTransitionsService>();
        BindGameBasicOpeningTransition<SampleGameplaySetupInfo>(container, State::EnterLevel, State::Riddle, Mode);
        BindGameBasicClosingTransition(container, State::Riddle, State::LevelComplete, Mode);
        BindGameBasicBackTransition(container, State::Riddle, State::NoGameplay, Mode);
    }

    template <class T>
    T& The() {
        return container.Resolve<T>();
    }

    // The container is initialised first because a subject hands a value to those already
    // subscribed.
    void LoadLevelNine() {
        container.Initialize();
        The<Subject<menus::ICurrentLevelStream>>().OnNext(levels::LevelConfiguration::Create({.ClassicLevelIndex = 9}));
    }

    // This is no coroutine, so a missing transition throws from the call itself and not from the
    // returned task.
    Task<> Go(State from, State to) {
        return The<GameplayTransitionsService>().GetTransition(from, to).WantToDoTransition({});
    }
};

TEST_F(GameplayFrameworkTest, AModeOpensEndsOnceAndIsResetAfterItsClosing) {
    LoadLevelNine();
    const Recorder ended(The<IObservable<GameplayEndedSignal>>());
    Await(Go(State::EnterLevel, State::Riddle));

    The<Screen>().current.Set(GameplayEnum::ClassicGrid);
    The<Screen>().EndGameplay();
    EXPECT_TRUE(The<SampleGameplay>().IsRunning()) << "the cheat only ends the mode on screen";

    The<Screen>().current.Set(Mode);
    // The first end, asked for by the console, stops the mode and emits the signal. The second
    // finds it stopped, so it logs an error and emits nothing.
    The<Screen>().EndGameplay();
    The<SampleGameplay>().EndGameplay();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("while not running")));
    ASSERT_EQ(ended.Values.size(), 1U);
    EXPECT_EQ(ended.Values[0].gameplayType, Mode);

    // The numbers must survive until the closing animation is over, since the screen still shows
    // them; the reset comes after it.
    const Task<> closing = Go(State::Riddle, State::LevelComplete);
    EXPECT_THAT(The<ISampleGameplayNumbers>().Numbers(), ElementsAre(9));
    Await(closing);
    EXPECT_THAT(The<ISampleGameplayNumbers>().Numbers(), ElementsAre());
}

TEST_F(GameplayFrameworkTest, GoingBackStopsTheModeAtOnceWithoutEndingIt) {
    LoadLevelNine();
    const Recorder ended(The<IObservable<GameplayEndedSignal>>());
    // The opening is left unawaited, so its delay is still pending when the way back resets the
    // mode.
    const Task<> opening = Go(State::EnterLevel, State::Riddle);

    EXPECT_TRUE(Go(State::Riddle, State::NoGameplay).IsSucceeded());
    EXPECT_THROW(Await(opening), OperationCanceled);
    EXPECT_FALSE(The<SampleGameplay>().IsRunning());
    EXPECT_TRUE(ended.Values.empty());
    // The fixture binds Riddle to NoGameplay but not the reverse: a transition counts for one
    // direction.
    EXPECT_THROW(Go(State::NoGameplay, State::Riddle).Forget(), std::out_of_range);
}

TEST_F(GameplayFrameworkTest, AModeResumesFromItsSaveFile) {
    LoadLevelNine();
    auto& cache = container.Resolve<IGameplaySaveCache>(Mode);
    const std::string path = PersistentDataPath("sample.json");
    EXPECT_FALSE(cache.Read(path)) << "and a missing file is no error";
    EXPECT_FALSE(cache.Validate());

    Await(Go(State::EnterLevel, State::Riddle));
    // Raising the 9 goes round to 0, and ChangeLetters moves the last letter to the front, so a,
    // b, c becomes c, a, b. Neither result could come from level nine's own setup.
    EXPECT_EQ(The<ISampleGameplayIncrementNumberAction>().IncrementNumber(0), 0);
    The<ISampleGameplayChangeLettersAction>().ChangeLetters();
    cache.Build();
    const Optional<std::string> text = cache.Serialize();
    ASSERT_TRUE(text);
    ReplaceFile(path, *text);
    // With the cache cleared and the mode reset, the file is the one place left that holds the
    // changed state.
    cache.Clear();
    Await(Go(State::Riddle, State::NoGameplay));

    ASSERT_TRUE(cache.Read(path) && cache.Validate());
    Await(Go(State::EnterLevel, State::Riddle));
    EXPECT_THAT(The<ISampleGameplayNumbers>().Numbers(), ElementsAre(0));
    EXPECT_THAT(The<ISampleGameplayText>().Text(), ElementsAre("c", "a", "b"));

    ReplaceFile(path, "{\"Numbers\": [");
    EXPECT_FALSE(cache.Read(path));
    // The single error belongs to the truncated JSON; the missing file at the start of the test
    // added none.
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(GameplayFrameworkTest, AModeMissingFromADictionaryStopsTheStart) {
    // Offers a responder for NoGameplay alone. The gap shows at Initialize, whose error names
    // ClassicGrid, and not later when that mode is opened.
    container.Install<EnumDictionaryInstaller<GameplayEnum, IBonusButtonResponder>>(GameplayEnum::NoGameplay);
    EXPECT_THAT([this] { container.Initialize(); },
                testing::ThrowsMessage<ContainerError>(HasSubstr("with Id ClassicGrid")));
}

}  // namespace
}  // namespace tessary::gameplay_model
