#include "npc/generator/npc_catalogue.h"

#include "records/item_catalogue.h"

namespace npc {

namespace {

class CItemCatalogue : public INPCCatalogue {
public:
    void LoadCategory(int category) override { m_ray.LoadCategory(category, FALSE); }
    const CID* FindByName(const CString& name) override { return m_ray.FindByName(name); }

private:
    CIDRay m_ray;
};

} // namespace

std::unique_ptr<INPCCatalogue> MakeItemCatalogue() {
    return std::make_unique<CItemCatalogue>();
}

} // namespace npc
