import Velmor

// Two bundles of one kind, side by side.
RowLayout {
    Node.controller: "SaleOffTabBundle"
    spacing: Theme.gap

    BundleSaleOffView { id: bundle1 }
    BundleSaleOffView { id: bundle2 }
}
