/*
 * Exercises event streams, coroutine tasks, the dependency container, enum names and the release
 * of free memory. The stream, task and container cases run on the frame fixture, where game time
 * moves through Step, Wait or Await, so a delay of seconds costs no real waiting. Errors logged by
 * a handler or a forgotten task must be collected with TakeErrors, or the teardown fails the test.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <memory>
#include <vector>

#include "framework/core/streams.h"
#include "platform/device/memory.h"
#include "platform/enum_name.h"
#include "platform/finally.h"
#include "platform/testing/frame_test.h"

namespace tessary {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

using Streams = FrameTest;

TEST_F(Streams, SurviveReentryUnsubscribingAndThrowingHandlers) {
    Subject<int> subject;
    DisposableBag bag;
    Subscription second;
    subject
        .Subscribe([&](int value) {
            // Emitting 2 while 1 is being delivered reaches the later subscribers first, hence the
            // expected 2, 1. Disposing `second` during 3 keeps that value from it, and the throw
            // on 4 is logged while `last` still gets its value.
            if (value == 1) subject.OnNext(2);
            if (value == 3) second.Dispose();
            if (value == 4) throw std::runtime_error("handler");
        })
        .AddTo(bag);
    std::vector<int> seen;
    second = subject.Subscribe([&](int value) { seen.push_back(value); });
    const Recorder last(subject);

    for (const int value : {1, 3, 4}) subject.OnNext(value);

    EXPECT_THAT(seen, ElementsAre(2, 1));
    EXPECT_THAT(last.Values, ElementsAre(2, 1, 3, 4));
    EXPECT_THAT(TakeErrors(), ElementsAre("handler"));
}

TEST_F(Streams, PropertyReplaysAndDropsEqualValues) {
    auto property = ReactiveProperty<int>::WithoutValue();
    const Recorder early(property);
    // The first 0 counts as a change because there is no value yet; the second is dropped as
    // equal, and the forced one passes.
    property.Set(0);
    property.Set(0);
    property.SetAndForceNotify(0);
    property.Set(5);

    EXPECT_THAT(early.Values, ElementsAre(0, 0, 5));
    EXPECT_THAT(Recorder(property.Take(1)).Values, ElementsAre(5));
}

TEST_F(Streams, OperatorsCompose) {
    Subject<int> numbers;
    Subject<> stop;
    ReactiveProperty<int> factor(10);
    // Skip drops the 1, so the sums run 0 + 2 = 2 and 2 + 2 = 4, and `stop` ends them before the
    // 3.
    const Recorder sums(numbers.Skip(1).Scan(0, std::plus<>()).TakeUntil(stop));
    // The second 2 gives 2 * 10 = 20 again and is left out.
    const Recorder products(numbers.CombineLatest(factor, std::multiplies<>()).DistinctUntilChanged());
    // Each number replaces the one-second timer of the number before, so the 3 alone lives long
    // enough to arrive.
    const Recorder latest(numbers.SelectSwitch([](int value) { return After(1).To(value); }));
    // The factor's current 10 comes first, on subscribing, but nothing is delivered before the
    // loop steps.
    const Recorder deferred(Merge(numbers, factor).ObserveOnMainThread());

    for (const int value : {1, 2, 2}) numbers.OnNext(value);
    stop.OnNext();
    numbers.OnNext(3);
    EXPECT_TRUE(deferred.Values.empty());
    Wait(1);

    EXPECT_THAT(sums.Values, ElementsAre(2, 4));
    EXPECT_THAT(products.Values, ElementsAre(10, 20, 30));
    EXPECT_THAT(latest.Values, ElementsAre(3));
    EXPECT_THAT(deferred.Values, ElementsAre(10, 1, 2, 2, 3));
}

TEST_F(Streams, UnscaledDelayIgnoresAPausedGame) {
    loop.SetTimeScale(0);
    const Recorder scaled(Observable<int>::Return(1).Delay(0.5));
    const Recorder unscaled(Observable<int>::Return(1).DelayUnscaled(0.5));
    Wait(0.5);
    EXPECT_TRUE(scaled.Values.empty());
    EXPECT_THAT(unscaled.Values, ElementsAre(1));
}

TEST_F(Streams, ShareConnectsOnceAndLetsGo) {
    Subject<int> source;
    int upstream = 0;
    const auto shared = source.Do([&] { ++upstream; }).Share();
    {
        const Recorder first(shared);
        const Recorder second(shared);
        source.OnNext(1);
        EXPECT_EQ(second.Values, first.Values);
    }
    // One value for two subscribers must pass the part above the share once. Both recorders are
    // gone by now, and the last to leave must also let go of the source.
    EXPECT_EQ(upstream, 1);
    EXPECT_FALSE(source.HasObservers());
}

using Tasks = FrameTest;

// Sets `unwound` however it is left, by a result, an error or a cancellation, so the flag must
// outlive the task. A negative value fails after the delay, not before.
Task<int> Slowly(int value, double seconds, bool* unwound, CancellationToken token) {
    const Finally mark([unwound] { *unwound = true; });
    co_await Delay(seconds, token);
    if (value < 0) throw std::runtime_error("negative");
    co_return value;
}

TEST_F(Tasks, CancellingALinkedSourceUnwindsAtOnce) {
    CancellationTokenSource parent;
    const CancellationTokenSource child(parent.Token());
    bool unwound = false;
    const auto task = Slowly(1, 5, &unwound, child.Token());

    // Renew cancels the old token, to which the child is linked, and the waiting coroutine unwinds
    // before it returns; no step is needed in between.
    const CancellationToken fresh = parent.Renew();

    EXPECT_TRUE(unwound);
    EXPECT_THROW(task.Result(), OperationCanceled);
    EXPECT_EQ(Await(Slowly(2, 1, &unwound, fresh)), 2);
}

TEST_F(Tasks, TheEndOfASceneSparesOnlyAppWideWaits) {
    const CancellationTokenSource app(Lifetime::App);
    bool sceneUnwound = false;
    bool appUnwound = false;
    // An empty token ties the wait to the scene.
    Slowly(1, 1, &sceneUnwound, {}).Forget();
    const auto survivor = Slowly(2, 1, &appUnwound, app.Token());

    CancelWaits(Lifetime::Scene);

    EXPECT_TRUE(sceneUnwound);
    EXPECT_EQ(Await(survivor), 2);
}

TEST_F(Tasks, TiesGoToTheEarliestAndForgottenErrorsAreLogged) {
    bool unused = false;
    // The second and third tasks both end after one second; the lower index, 1, wins.
    EXPECT_EQ(Await(WhenAny(Delay(2, {}), Slowly(1, 1, &unused, {}), Delay(1, {}))), 1);
    EXPECT_THROW(Await(WhenAll(Delay(2, {}), Slowly(-1, 1, &unused, {}))), std::runtime_error);
    EXPECT_TRUE(TakeErrors().empty());

    Slowly(-1, 0, &unused, {}).Forget();
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("negative"));
}

TEST_F(Tasks, WorkerResultsComeBackOnTheMainThread) {
    EXPECT_NE(Await(RunOnWorker([] { return std::this_thread::get_id(); }, {})), std::this_thread::get_id());
    EXPECT_THROW(Await(RunOnWorker([] { throw std::length_error("work"); }, {})), std::length_error);
}

using Injection = FrameTest;

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual std::string Greet() const = 0;
};

// A type of its own lets the container tell this signal from other streams of Unit.
struct IPingStream : IObservable<Unit> {};

struct Greeter : AbstractController, IGreeter, Emits<int, IPingStream> {
    void InitializeController() override { Emit(7), Emit<IPingStream>(); }
    std::string Greet() const override { return "hello " + *name; }
    Inject<std::string> name{"Name"};
};

struct LoudGreeter : IGreeter {
    explicit LoudGreeter(IGreeter& inner) : inner(inner) {}
    std::string Greet() const override { return inner.Greet() + "!"; }
    IGreeter& inner;
};

struct Doubled : AbstractReplayLastStream<long> {
    Observable<long> Describe() override {
        return numbers->Select([](int value) { return 2L * value; });
    }
    Inject<IObservable<int>> numbers;
    Inject<IPingStream> pings;
};

TEST_F(Injection, WiresSignalsDecoratorsAndSubContainersInBindingOrder) {
    // Doubled is bound before Greeter, so it is listening when Greeter emits 7 while initializing,
    // and it replays 2 * 7 = 14 to the late recorder.
    BindStream<Doubled>(container);
    BindController<Greeter, IGreeter>(container);
    container.BindValue<std::string>("world").WithId("Name").OnlyFor<IGreeter>();
    container.Decorate<IGreeter, LoudGreeter>();
    Container& child = container.CreateSubContainer();
    child.BindValue(3);
    container.Initialize();

    EXPECT_EQ(child.Resolve<IGreeter>().Greet(), "hello world!");
    EXPECT_THAT(Recorder(container.Resolve<IObservable<long>>()).Values, ElementsAre(14));
    // The name is bound for IGreeter alone, the stream is offered by its interface alone, and the
    // 3 belongs to the child, so the parent answers for none of them.
    EXPECT_FALSE(container.TryResolve<std::string>("Name"));
    EXPECT_FALSE(container.TryResolve<Doubled>());
    EXPECT_FALSE(container.TryResolve<int>());
}

TEST_F(Injection, ReportsEverythingThatIsMissingAtOnce) {
    container.Bind<Doubled>();
    container.CreateSubContainer().Bind<Greeter>();
    EXPECT_THAT([&] { container.Initialize(); },
                testing::ThrowsMessage<ContainerError>(
                    AllOf(HasSubstr("IObservable<int>, needed by Doubled"), HasSubstr("\"Name\", needed by Greeter"))));
}

enum class Fruit { None = -1, Apple = 2, Melon = 4096 };

TEST(EnumNames, GoBothWays) {
    // No enumerator has the value 6, so its digits serve as the name.
    EXPECT_EQ(EnumName(Fruit::None) + EnumName(Fruit::Melon) + EnumName(Fruit{6}), "NoneMelon6");
    EXPECT_EQ(EnumFromName<Fruit>("Apple"), Fruit::Apple);
}

long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
}

TEST(FreeMemory, PagesFreedAmongLiveBlocksGoBackToTheSystem) {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "The sanitizer's allocator keeps its own pages.";
#endif
#endif
#if !defined(__GLIBC__)
    GTEST_SKIP() << "Other allocators give free pages back by themselves.";
#endif
    // Every other block is freed, so each lies between two live ones, where malloc alone keeps it.
    constexpr int blocks = 2048;
    // Below glibc's default mmap threshold of 128 KiB, so the blocks come from the heap; a mapped
    // block would go back to the system as soon as it was freed.
    constexpr long blockSize = 16 * 1024;
    std::vector<std::unique_ptr<char[]>> freed, kept;
    freed.reserve(blocks);
    kept.reserve(blocks);
    for (int i = 0; i < blocks; ++i) {
        for (auto* list : {&freed, &kept}) {
            list->emplace_back(new char[blockSize]);
            // Fresh pages count as resident once they have been written to.
            std::fill_n(list->back().get(), blockSize, 'x');
        }
    }
    freed.clear();
    const long before = ResidentKilobytes();
    ReleaseFreeMemory();
    // The freed blocks hold 2048 * 16 = 32768 KiB, and more than half of that, 16384, must have
    // left the process. The rest allows for pages shared with live neighbours.
    EXPECT_GT(before - ResidentKilobytes(), blocks * blockSize / 1024 / 2);
}

}  // namespace
}  // namespace tessary
