#pragma once
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "engine/core/Log.h"
#include "framework/MechanicsConnector.h"
#include "mechanics/time_management/model/Item.h"
#include "mechanics/time_management/model/ItemCooker.h"
#include "mechanics/time_management/model/ItemMaker.h"
#include "mechanics/time_management/model/TM_Operative.h"
#include "mechanics/time_management/model/TM_Stocker.h"

namespace tmtest {

// Items, makers and a main worker in a bare world. A "work" is what a worker target does
// with its maker: the action starts (the maker chooses), then ends (the maker acts).
class ItemsFixture : public ModelFixture {
protected:
    // Items show only while this mechanic plays the location.
    void SetUp() override {
        Mechanics::MechanicsConnector::Init();
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::TIME_MANAGEMENT);
        ModelFixture::SetUp();
    }
    void TearDown() override {
        ModelFixture::TearDown();
        Mechanics::MechanicsConnector::SetCurrentMechanic(Mechanics::MechanicsEnum::NONE);
    }

    using Item = TimeManagement::Item;
    using ItemMaker = TimeManagement::ItemMaker;

    Item* NewItem(const std::string& name, Item::ItemType type = Item::ItemType::Default) {
        Item* item = Make<Item>(name);
        item->type = type;
        return item;
    }
    static ItemMaker::Recipe Makes(Item* input, Item* output) { return {engine::Weak<Item>(input), engine::Weak<Item>(output)}; }
    static TimeManagement::CookerRecipe Cooks(Item* input, Item* output) {
        TimeManagement::CookerRecipe r;
        r.input.Reset(input);
        r.output.Reset(output);
        return r;
    }
    // The level's main worker with that many slots.
    TimeManagement::TM_Operative* Worker(int slots) {
        auto* worker = Make<TimeManagement::TM_Operative>("chef");
        worker->SetInventorySize(slots);
        shell.operatives[0] = worker;
        return worker;
    }
    // A maker on an object of that name carrying its own item (what the bubble shows for it).
    template <class T = ItemMaker>
    T* Maker(const std::string& name, std::vector<ItemMaker::Recipe> recipes, bool withOwnItem = true) {
        engine::GameObject* object = world->CreateObject(name);
        if (withOwnItem) object->AddComponent<Item>();
        T* maker = object->template AddComponent<T>();
        maker->recipes = std::move(recipes);
        return maker;
    }
    // A stock on the maker's object; the maker is set up again to see it.
    TimeManagement::TM_Stocker* Stock(ItemMaker* maker, int count, int max) {
        auto* stock = maker->GetGameObject().AddComponent<TimeManagement::TM_Stocker>();
        stock->maxCount = max;
        stock->initialCount = count;
        stock->Init();
        maker->Init();
        return stock;
    }
    // One work of the worker at the maker: whether success was predicted.
    static bool Work(ItemMaker* maker, TimeManagement::TM_Operative* worker) {
        maker->OnActionStart(worker, {}, {});
        const bool predicted = maker->PredictSuccess();
        maker->OnActionEnd(worker);
        return predicted;
    }
    static std::vector<Item*> Held(const TimeManagement::TM_Operative* worker) {
        std::vector<Item*> out;
        for (const auto& held : worker->_inventory) out.push_back(held.item.Get());
        return out;
    }
    bool Logged(const std::string& part) const { return logs.Contains(part); }

    engine::LogCapture logs;
};

}  // namespace tmtest
