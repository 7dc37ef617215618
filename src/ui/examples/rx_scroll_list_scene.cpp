/*
 * Sets up a list of 51 rows that is driven through streams. The installer binds the subjects and
 * the row pool that the list works with, and a controller then sends the row height and a first
 * refresh.
 */
#include "ui/examples/example_installers.h"
#include "ui/examples/numbered_rows.h"
#include "ui/rx-list/rx_list_installer.h"

namespace tessary::ui {
namespace {

class NumberedListController final : public AbstractController {
    void InitializeController() override {
        NumberedItem rows;
        rows.MinElementSize = 100;
        rows.Count = 51;
        // A ReplaySubject also serves those who subscribe after this call.
        minElementSize->OnNext(rows.MinElementSize);
        // A plain Subject replays nothing, so the list must have subscribed before this.
        refresh->OnNext(rows);
    }

    Inject<ReplaySubject<IMinElementSizeStream>> minElementSize;
    Inject<Subject<IRefreshFromIndexStream<NumberedItem>>> refresh;
};

}  // namespace

void RxScrollListSceneInstaller::InstallBindings(Container& container) const {
    container.BindSubject<IRefreshFromIndexStream<NumberedItem>>();
    container.BindSubject<IInfiniteListEnabledStream>();
    container.Bind<ReplaySubject<IMinElementSizeStream>>().As<IMinElementSizeStream>();
    container.Bind<NumberedRowPool>().As<IPoppablePool<NumberedItem, NumberedRow>>();
    container.Install<TopDownInfiniteRxScrollListInstaller<NumberedItem, NumberedRow>>();
    BindController<NumberedListController>(container);
}

}  // namespace tessary::ui
