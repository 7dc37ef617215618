/*
 * Pins down how the core helpers behave at their edges: results, optionals, shuffling,
 * cancellation, cloning and state machines. The tests share no objects of their own; the fixture
 * supplies the random source, the waiting on tasks and the log of errors. Where a helper reports a
 * problem by logging it instead of throwing, the test takes the log and compares the texts.
 * Callbacks append to a local string or raise a counter, so a test can tell which side ran and how
 * often.
 */
#include <set>

#include "framework/core/async_task_helper.h"
#include "framework/core/cloning_service.h"
#include "framework/core/collections.h"
#include "framework/core/generic_state_machine.h"
#include "framework/core/result.h"
#include "platform/testing/frame_test.h"

namespace tessary {
namespace {

using Core = FrameTest;
using Number = Result<int, std::string>;

TEST_F(Core, AResultThatWasNeverSetRefusesEveryUse) {
    const Number unset;
    EXPECT_THROW(unset.IsErr(), ResultDefaultConstructorUsedException);
    // The check for an unset result comes before the condition is looked at, so even a false
    // condition throws.
    EXPECT_THROW(unset.DoIf(false, [](int) {}), ResultDefaultConstructorUsedException);
    EXPECT_THROW(unset.OrLazy([] { return 0; }), ResultDefaultConstructorUsedException);
    EXPECT_THROW(Result<int>().OrDo([] {}), ResultDefaultConstructorUsedException);
}

TEST_F(Core, AResultRunsOnlyTheSideThatItHolds) {
    std::string trace;
    // Ok(0) becomes 1 in Map and Do appends "1". The error passes through Map and Do untouched
    // until OrDo appends "lost". Starting from 0 also shows that a zero value is still a success.
    for (const Number& result : {Number::Ok(0), Number::Err("lost")}) {
        result.Map([](int value) { return value + 1; })
            .Do([&](int value) { trace += std::to_string(value); })
            .OrDo([&](const std::string& error) { trace += error; });
    }
    EXPECT_EQ(trace, "1lost");
    EXPECT_THROW(Number::Err("lost").UnsafeUnwrap(), UnwrapException<std::string>);
    EXPECT_THROW(Number::Ok(1).UnsafeGetErr(), GetErrException<std::string>);
    EXPECT_THROW(Number::Err("lost").ThrowIfError(), ErrorException<std::string>);
}

TEST_F(Core, MapSafeTurnsAThrowIntoTheError) {
    const auto result = Result<int, Exception>::Ok(1).MapSafe([](int) -> int { throw std::range_error("too far"); });
    EXPECT_TRUE(result.UnsafeGetErr().Is<std::range_error>());
    // Both calls return the result, so they chain. With a false condition the first logs nothing,
    // which leaves one entry in the log.
    result.LogIfExceptionAndCondition(false).LogIfException();
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"too far"});
}

TEST_F(Core, ADefaultValueCountsAsAbsentExceptThroughOf) {
    EXPECT_TRUE(Optionals::Of(0).HasValue);
    EXPECT_FALSE(Optionals::OfNullable(0).HasValue);
    // Select applies the same rule to what its function returns: 3 > 5 is false, the default of
    // bool, so nothing is left.
    EXPECT_FALSE(Optionals::Of(3).Select([](int value) { return value > 5; }).HasValue);
    // The first element is 0 and counts as absent; the search does not move on to 5.
    EXPECT_FALSE(FirstOptional(std::vector{0, 5}).HasValue);
    EXPECT_TRUE(Optionals::OfNullable(std::string()).HasValue);
    // Index 1 exists and its 0 is kept as a value, while index 2 is past the end and gives the
    // empty optional.
    EXPECT_EQ(GetOptionalItem(std::vector{5, 0}, 1), Optionals::Of(0));
    EXPECT_EQ(GetOptionalItem(std::vector{5, 0}, 2).ToString(), "Optional is Empty");
    EXPECT_THROW(Optionals::Of<int*>(nullptr), std::invalid_argument);
}

TEST_F(Core, GetValueOrThrowRefusesAnEmptySupplierEvenWithAValue) {
    using Supplier = std::function<std::out_of_range()>;
    for (const Optional<int>& optional : {Optionals::Of(4), Optionals::Empty<int>()}) {
        // The supplier is checked before the value, so holding 4 does not help. An empty
        // std::function and a null function pointer are both refused.
        EXPECT_THROW(optional.GetValueOrThrow(Supplier()), std::invalid_argument);
        EXPECT_THROW(optional.GetValueOrThrow(static_cast<std::out_of_range (*)()>(nullptr)), std::invalid_argument);
    }
    const Supplier supplier = [] { return std::out_of_range("absent"); };
    EXPECT_EQ(Optionals::Of(4).GetValueOrThrow(supplier), 4);
    EXPECT_THROW(Optionals::Empty<int>().GetValueOrThrow(supplier), std::out_of_range);
}

TEST_F(Core, AShuffleReachesEveryOrder) {
    std::set<std::vector<int>> orders;
    // Three items have six orders. A fair shuffle misses a given one in 100 rounds with a chance
    // of (5/6)^100, about one in 80 million, so a failure here points to a biased shuffle.
    for (int i = 0; i < 100; ++i) {
        std::vector list{1, 2, 3};
        ShuffleList(list, random);
        orders.insert(list);
    }
    EXPECT_EQ(orders.size(), 6U);
}

TEST_F(Core, OnCancelRunsItsActionOnlyForACancellation) {
    int actions = 0;
    CancellationTokenSource source;
    const TaskCompletionSource<int> failing;
    // Both actions are attached before anything ends. One task then ends through its token and the
    // other through an ordinary exception, and Await still rethrows both: the action observes the
    // end and does not swallow it.
    const Task<> cancelled = OnCancel(Never(source.Token()), [&] { ++actions; });
    const Task<int> failed = OnCancel(failing.Wait(), [&] { ++actions; });
    source.Cancel();
    failing.TrySetException(std::make_exception_ptr(std::range_error("")));
    EXPECT_THROW(Await(cancelled), OperationCanceled);
    EXPECT_THROW(Await(failed), std::range_error);
    EXPECT_EQ(actions, 1);
}

TEST_F(Core, ACloneKeepsOnlyWhatWouldBeSaved) {
    struct Pack {
        std::vector<int> Items{1};
        int Cursor = 0;
        // Cursor is left out here, so the clone gets its default 0 instead of 7.
        void Fields(JsonFields& json) { json("items", Items); }
    };
    const Pack copy = CloningService::Clone(Pack{{2, 3}, 7});
    EXPECT_EQ(copy.Items, (std::vector{2, 3})) << "the default items are replaced, not added to";
    EXPECT_EQ(copy.Cursor, 0);
}

enum class Door { Closed, Opening, Open };
enum class Push { Begin, End };

struct DoorMachine : GenericStateMachine<Door, Push> {
    DoorMachine() : GenericStateMachine(Door::Closed) {
        AddInstantTransition(Door::Closed, Push::Begin, Door::Open);
        // Same state and event as the line above. This one takes over, so Begin leads to Opening
        // and End is needed to reach Open.
        AddLongTransition(Door::Closed, Push::Begin, Door::Opening, Push::End, Door::Open);
    }
};

TEST_F(Core, AStateMachineIgnoresStrayEventsAndKeepsTheLastDeclaration) {
    DoorMachine door;
    EXPECT_EQ(TakeErrors(),
              std::vector<std::string>{"GenericStateMachine - Closed already possess transition for event Begin"});
    // Subscribing delivers the current state at once, which is why Closed is recorded before any
    // event.
    const Recorder<Door> states(door);
    EXPECT_FALSE(door.HandleTransitionEvent(Push::End).second);
    door.HandleTransitionEvent(Push::Begin);
    // The pair holds the state before the event and the state reached. For a stray event the
    // second part is empty, and no state is published.
    EXPECT_EQ(door.HandleTransitionEvent(Push::End), std::pair(Door::Opening, Optionals::Of(Door::Open)));
    EXPECT_EQ(states.Values, (std::vector{Door::Closed, Door::Opening, Door::Open}));
}

}  // namespace
}  // namespace tessary
