#ifndef SOLIDECHEVRON_H
#define SOLIDECHEVRON_H

// A kept rafter's solid, as the overlap check and the footprints weigh it:
// how deep a point lies in it, and how deep the deepest point of one lies
// in another. Only the calculation's own files include it.

#include "chevronDome.h"

// A kept rafter's solid as it is cut: between its faces, between its arcs
// and on the inner side of each end, an end being one flat saw cut or two
// meeting in a crease. Its bounds are planes and cylinders, so how deep a
// point lies in it is the least of the distances it lies inside them.
struct domenidabeille::solideChevron
{
    // A plane and the side it keeps: how far x lies on that side, negative
    // beyond it.
    struct plan
    {
        vecteurDouble normale; // of unit length
        double niveau = 0.0;
        double distance(const vecteurDouble &x) const
        {
            return produitScalaire(normale, x) - niveau;
        }
    };
    // An end: one saw cut, or two meeting in a crease. Where the crease cuts
    // into the wood, the end keeps what either cut keeps; where it stands
    // out, what both keep. Its cuts bound the wood only as far along the
    // arcs as the end reaches: past the half-plane through the arcs' axis
    // at its last corner or crease point towards the other end (auDela), a
    // plane of a short or steeply cut rafter may run back into its wood
    // near the other end, which is wood all the same.
    struct bout
    {
        plan coupes[2];
        plan auDela;
        int nombre = 1;
        bool reunion = false;
        double distanceAuxCoupes(const vecteurDouble &x) const
        {
            if (nombre == 1)
                return coupes[0].distance(x);
            const double a = coupes[0].distance(x), b = coupes[1].distance(x);
            return reunion ? std::max(a, b) : std::min(a, b);
        }
        double distance(const vecteurDouble &x) const
        {
            return std::max(distanceAuxCoupes(x), auDela.distance(x));
        }
    };

    const geometrieChevron *g = nullptr;
    plan faces[2];
    bout bouts[2];
    // The span of the arcs' angles over the ends, and the thickness.
    double debut = 0.0, fin = 0.0, epaisseur = 0.0;
    // The half-spaces through the axis of the arcs at either end of that
    // span: between its faces and its arcs, the ends' cuts may keep a
    // second piece of the ring across the axis, which no rafter holds.
    plan cotes[2];
    // A ball holding the solid.
    vecteurDouble centre;
    double rayon = 0.0;

    explicit solideChevron(const geometrieChevron &chevron);

    // The saw cut through the cut line from the top corner to the inner
    // corner on face 1 and on face 2, keeping the side of `dedans`.
    static plan coupe(const vecteurDouble &haut1, const vecteurDouble &bas1,
                      const vecteurDouble &haut2, const vecteurDouble &bas2,
                      const vecteurDouble &dedans);

    // The end whose corners are `coins` and crease `pli`, the other end's
    // corners being `autres`. An end of one cut whose four corners do not
    // lie in one plane (its edges stopped on two surfaces) is taken as the
    // two flat faces that join them across the diagonal that keeps less
    // wood: the end's surface, ruled between its cut lines, lies between
    // the two ways of joining them, so what is taken as wood is wood, and
    // an overlap found there is one of the rafters as drawn.
    static void poserBout(bout &b, const vecteurDouble (&coins)[4],
                          const geometrieChevron::pli &pli, const vecteurDouble (&autres)[4]);

    // The point of the solid's body at the fraction r of the way from the
    // intrados to the extrados, w from face 1 to face 2, at the angle a.
    vecteurDouble point(double r, double w, double a) const
    {
        return point(r, w, std::cos(a), std::sin(a));
    }
    // The same at the angle of cosine ca and sine sa.
    vecteurDouble point(double r, double w, double ca, double sa) const
    {
        return (1.0 - w) * g->centreFace[0] + w * g->centreFace[1]
               + (g->rayonIntrados + r * (g->rayonExtrados - g->rayonIntrados))
                     * (ca * g->u + sa * g->v);
    }

    // How deep x lies in the solid, negative outside; beyond the span of
    // its arcs, it is out at least by its distance from the span.
    double profondeur(const vecteurDouble &x) const
    {
        const vecteurDouble q = x - g->centre;
        const double r = std::hypot(produitScalaire(q, g->u), produitScalaire(q, g->v));
        const double dedans =
            std::min({faces[0].distance(x), faces[1].distance(x), r - g->rayonIntrados,
                      g->rayonExtrados - r, bouts[0].distance(x), bouts[1].distance(x)});
        const double horsDeLaPortee = std::min(cotes[0].distance(x), cotes[1].distance(x));
        return horsDeLaPortee < 0.0 ? std::min(horsDeLaPortee, dedans) : dedans;
    }

    // A box of the body: fractions across the depth and the thickness,
    // angles along the arcs; and the most that a point of the solid in it
    // may lie inside the other solid.
    struct boite
    {
        double r[2], w[2], a[2];
        double borne = 0.0;
    };

    // How deep the deepest point of this solid lies inside `autre` turned

    // by `angle` about the axis: within the precision where a point deeper
    // than chevauchementCertain is found; otherwise only that no point lies
    // deeper than chevauchementAdmis, or than `ailleurs` where an overlap
    // of that depth was found between other rafters, holds of the value
    // returned. auPremier: the search stops at the first point found deeper
    // than chevauchementCertain. Where an overlap is certain, the depth
    // returned is that of a point found after a bounded search, which may
    // fall short of the deepest. The body is cut into boxes, each bounded
    // from its corners: a box's points lie within the bulge of its arcs
    // of the hull of its corners, so over the part of a box this solid's
    // ends keep, a plane of the other lies no deeper than over that hull
    // cut by the ends' planes, plus the bulge; its arcs, no deeper than at
    // the box's middle plus the box's reach. The boxes that may hold a
    // deeper point than found are halved, the deepest bound first; the
    // depth found is that of points of this solid, the boxes' corners and
    // where their edges cross the ends.
    double plusProfondDans(const solideChevron &autre, double angle, double ailleurs,
                           bool auPremier) const;

private:
    struct boiteEnCours;
    struct partieBoite;
    // The bound of box b (see plusProfondDans), raising `trouve` to the
    // depth inside `autre` of the points of this solid it tries.
    double borner(const boite &b, const solideChevron &autre, double angle, double &trouve) const;
    void poserBoite(const boite &b, double angle, boiteEnCours &e) const;
    void partagerBoite(boiteEnCours &e) const;
    void poserLesPassages(boiteEnCours &e) const;
    void essayerLesCoupes(const boite &b, const solideChevron &autre, boiteEnCours &e,
                          double &trouve) const;
    double auPlusHaut(const boiteEnCours &e, const plan &q) const;
    void essayer(const vecteurDouble &x, const solideChevron &autre, const boiteEnCours &e,
                 double &trouve) const;
    double borneContre(const solideChevron &autre, const boiteEnCours &e) const;
    const plan &planDuBout(int p) const;
    // Where the arc of box b from corner i (its lower angle) meets the cut
    // q, within the box's angles.
    vecteurDouble surLArc(const boite &b, int i, const plan &q) const;
};

#endif
