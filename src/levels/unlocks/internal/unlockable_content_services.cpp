/*
 * Keeps the lists of unlocked categories and levels, one JSON file for each. A controller loads
 * both when the scene initializes, and until then a service has neither a path nor contents.
 * Lookups search the list in memory, while a change edits that list first and then rewrites the
 * whole file. New unlocks are announced after the write, one by one.
 */
#include <algorithm>
#include <set>

#include "framework/core/controller.h"
#include "framework/io/io_service.h"
#include "levels/unlocks/unlockable_content.h"
#include "platform/storage/data_folder.h"

namespace tessary::levels {
namespace {

using Contents = std::vector<UnlockableContent>;

// Throws on a repeated id, which rejects the whole text. For example, "a" listed once for an ad
// and once for completed levels fails at the second insert. Lookups return the first match, so a
// second entry would stay hidden.
Contents ParseContents(const std::string& text) {
    auto contents = DeserializeJson<Contents>(text);
    std::set<std::string> ids;
    for (const UnlockableContent& content : contents) {
        if (!ids.insert(content.Id).second) throw JsonException("\"" + content.Id + "\" is unlocked twice");
    }
    return contents;
}

template <class TContent>
class AbstractUnlockableContentService : public IUnlockableContentService<TContent> {
public:
    void Initialize(const std::string& name) override {
        path = PersistentDataPath("unlocked-" + name + ".json");
        // The fallback is the list already in memory, which is empty on the first call.
        contents = io->SafeReadFileAndConvertIfPresentOrDefault(path, ParseContents, [this] { return contents; });
    }

    bool HasUnlockedContent(const std::string& id) const override { return GetContent(id).HasValue; }

    bool UnlockContent(const std::string& id, UnlockSource source) override { return BatchUnlockContent({id}, source); }

    // Ids already unlocked keep their first source. Each new id joins the list at once, so {"a",
    // "a", "b"} with "b" already unlocked adds "a" once, writes once and announces once.
    bool BatchUnlockContent(const std::vector<std::string>& ids, UnlockSource source) override {
        Contents added;
        for (const std::string& id : ids) {
            if (!HasUnlockedContent(id)) added.push_back(contents.emplace_back(id, source));
        }
        // With nothing new the file is not touched and observers hear nothing.
        if (added.empty()) return false;
        Write();
        // Runs after the write, when the whole batch can be looked up. It loops over copies, so an
        // observer may change the list meanwhile. After a batch of "a" and "b" the property holds
        // "b".
        for (const UnlockableContent& content : added) lastUnlockedContent.Set(content);
        return true;
    }

    // The last unlocked content keeps its value here and in the removals below.
    void Clear() override {
        contents.clear();
        Write();
    }

    void RemoveBySource(UnlockSource source) override {
        std::erase_if(contents, [&](const UnlockableContent& content) { return content.UnlockSource == source; });
        Write();
    }

    void RemoveBySourceAndId(UnlockSource source, const std::string& id) override {
        // Equality compares both fields, so an id unlocked through another source stays.
        std::erase(contents, UnlockableContent{id, source});
        Write();
    }

    Optional<UnlockableContent> GetContent(const std::string& id) const override {
        const auto content = std::ranges::find(contents, id, &UnlockableContent::Id);
        if (content == contents.end()) return {};
        return Optionals::Of(*content);
    }

    const IReadOnlyReactiveProperty<UnlockableContent>& LastUnlockedContent() const override {
        return lastUnlockedContent;
    }

private:
    // A failed write is logged and not undone: the change holds in memory until the service is
    // gone.
    void Write() { io->WriteJsonFile(contents, path).LogIfException(); }

    Inject<framework::IIoService> io;
    std::string path;
    Contents contents;
    // Loading does not set it, so observers hear of new unlocks and not of those read from the
    // file.
    ReactiveProperty<UnlockableContent> lastUnlockedContent = ReactiveProperty<UnlockableContent>::WithoutValue();
};

class UnlockableCategoryService final : public AbstractUnlockableContentService<UnlockableCategory> {};
class UnlockableLevelService final : public AbstractUnlockableContentService<UnlockableLevel> {};

// The names become part of the file names, so changing one leaves the stored unlocks behind.
class InitializeUnlockableContentsController final : public AbstractController {
    void InitializeController() override {
        categories->Initialize("Categories");
        levels->Initialize("Levels");
    }

    Inject<IUnlockableContentService<UnlockableCategory>> categories;
    Inject<IUnlockableContentService<UnlockableLevel>> levels;
};

}  // namespace

void UnlockableContent::Fields(JsonFields& json) {
    json("Id", Id)("UnlockSource", UnlockSource);
}

void UnlockableContentInstaller::InstallBindings(Container& container) const {
    container.Bind<UnlockableCategoryService>().As<IUnlockableContentService<UnlockableCategory>>();
    container.Bind<UnlockableLevelService>().As<IUnlockableContentService<UnlockableLevel>>();
    BindController<InitializeUnlockableContentsController>(container);
}

}  // namespace tessary::levels
