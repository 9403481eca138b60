"""PCR virtuelle: on the cloning vector pMG103, the M13 primers typed in the
window give their Tm by both methods with the conditions, one product of
103 bp, primer sites kept as annotations (the sequence window's "modifier"
lists them) and the product as a lane of the digestion window's gel."""
from tavorix_e2e import Workbench, source_path, wait_for

with Workbench(source_path("tests", "data", "pcr", "pMG103.embl")) as bench:
    main = bench.window("Tavorix")
    sequences = bench.find("frame", "Séquences — pMG103.embl", main)
    bench.click(bench.find("check box", "AB031077", sequences, showing=True))

    bench.menu("Action", "PCR virtuelle...")
    pcr = bench.window("PCR virtuelle")
    unnamed = bench.unnamed_controls(pcr)
    assert not unnamed, f"controls without an accessible name: {unnamed}"
    bench.set_text(bench.find("text", "Amorce sens", pcr), "GTAAAACGACGGCCAGT")
    bench.set_text(bench.find("text", "Amorce antisens", pcr), "CAGGAAACAGCTATGAC")
    bench.find("label", "1 produit", pcr, showing=True)
    tm = bench.find("text", "Températures de fusion", pcr)
    wait_for(lambda: "Tm plus proches voisins : 49,17 °C ; Tm Wallace : 52,00 °C" in bench.text_of(tm),
             "the forward primer's Tm")
    assert "Na+ 50 mM, brins C = 50 nM" in bench.text_of(tm), bench.text_of(tm)
    bench.find("table cell", "4365", pcr, showing=True)
    bench.find("table cell", "103", pcr, showing=True)

    bench.press("Conserver comme annotation", pcr)
    bench.press("Fermer", pcr)
    bench.wait_window_gone("PCR virtuelle")
    bench.menu("Edition", "Annotation", "modifier", "amorce antisens")
    dialog = bench.window("Modification d'une annotation")
    bench.press("Annuler", dialog)
    bench.wait_window_gone("Modification d'une annotation")

    bench.menu("Action", "PCR virtuelle...")
    pcr = bench.window("PCR virtuelle")
    bench.press("Ajouter au gel", pcr)
    digestion = bench.window("Action des enzymes de Restriction")
    bench.find("page tab", "Gel", digestion, showing=True)
