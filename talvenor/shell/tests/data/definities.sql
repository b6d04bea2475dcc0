-- Definitions loaded on top of a new local program database: a few of each
-- kind, with the duplicates and stored forms the loaders must handle.
-- Components name the loader tests' stub plug-ins; orientations and value
-- types refer to the local copies of the system rows (negated).

INSERT INTO activex (activexID, type_cd, naam, omschrijving, clsid) VALUES
    (101, 'HOOGTEGRID', 'AHN', 'Hoogtebestand', 'LaderStub.HoogteGrid.1;ahn.asc'),
    (102, 'HOOGTEGRID', 'AHN kopie', NULL, 'laderstub.hoogtegrid.1;ahn.asc '),
    (103, 'HOOGTEGRID', 'Leeg', NULL, ''),
    (110, 'WEERGAVE_PATROON', 'STUB PATROON', NULL, 'LaderStub.AnderPatroon.1'),
    (111, 'WEERGAVE_PATROON', 'stub patroon', NULL, ' laderstub.weergavepatroon.1'),
    (112, 'WEERGAVE_PATROON', 'Stub patroon', NULL, 'LaderStub.WeergavePatroon.1'),
    (120, 'TEMPLATE', 'Stub', NULL, 'LaderStub.Template.1'),
    (121, 'TEMPLATE', 'Stub 2', NULL, ' laderstub.template.1'),
    (130, 'KOLOM_WEERGAVE', 'Stubkolom', NULL, 'LaderStub.Kolom.1;breed'),
    (131, 'KOLOM_WEERGAVE', 'STUBKOLOM', NULL, 'LaderStub.Kolom.1'),
    (132, 'KOLOM_WEERGAVE', 'stubkolom ', NULL, 'Ander.Kolom.1');

INSERT INTO criterium (criteriumID, naam, omschrijving, interpretatie_orientatieID, versienr) VALUES
    (1, 'Lithologie', 'Grondsoort', -1, 3),
    (2, 'LITHOLOGIE ', 'Dubbel', -1, 0),
    (3, 'Kleur', 'Kleur', -2, 1);

INSERT INTO criteriumeenheid (criteriumeenheidID, criteriumID, criteriumeenheid, naam) VALUES
    (1, 1, 'Z', 'Zand'),
    (2, 1, 'K', 'Klei'),
    (3, 2, 'X', 'Dubbel'),
    (4, 3, 'BR', 'Bruin');

INSERT INTO ref_type (typeID, type, omschrijving) VALUES
    (11, 'Kleurcode', 'Kleuren'),
    (12, 'kleurcode', 'Anders geschreven');

INSERT INTO waardenlijst (typeID, waarde, omschrijving) VALUES
    (11, 'BR', 'bruin'),
    (11, 'GR', 'grijs'),
    (11, 'gr', 'lichtgrijs'),
    (12, 'ZW', 'zwart');

INSERT INTO datadefinitie (datadefinitieID, naam, omschrijving, data_orientatieID, versienr) VALUES
    (1, 'Lagen', 'Lagen van een boring', -1, 2),
    (2, 'lagen ', 'Dubbel', -1, 0);

INSERT INTO data_object (data_objectID, datadefinitieID, naam, typeID, omschrijving, xpath) VALUES
    (1, 1, 'grondsoort', -3, 'Grondsoort', '/laag/grondsoort'),
    (2, 1, 'kleur', 11, 'Kleur', '/laag/kleur'),
    (3, 1, 'kleur2', 12, 'Kleur anders', '/laag/kleur2'),
    (4, 2, 'grondsoort', -3, 'Dubbel', '/laag/dubbel');

INSERT INTO datarepresentatie (datarepresentatieID, datadefinitieID, naam, omschrijving, versienr) VALUES
    (1, 1, 'Rapport', 'Tekst in het rapport', 1),
    (2, 1, 'rapport', 'Dubbel', 0);

INSERT INTO data_template (datarepresentatieID, prioriteit, voorwaarde, template) VALUES
    (1, 2, 'grondsoort=Z', 'Zand'),
    (1, -1, 'grondsoort=K', 'Klei'),
    (1, 3, '', '{grondsoort}'),
    (2, 1, 'grondsoort=K', 'Dubbel');

INSERT INTO datainterpretatie (datainterpretatieID, naam, kolomkoptekst, kolombreedte, omschrijving,
                               datadefinitieID, criteriumID, kolomweergaveID, versienr) VALUES
    (1, 'Grondsoort', 'Grond', 500, 'Grondsoort van de laag', 1, 1, 130, 4),
    (2, 'GRONDSOORT', 'Dubbel', 300, NULL, 1, 1, 130, 0),
    (3, 'Kleur', 'Kleur', 400, NULL, 1, 3, 130, 1);

INSERT INTO data_criteriumeenheid (datainterpretatieID, criteriumeenheidID, prioriteit, voorwaarde) VALUES
    (1, 1, 2, 'grondsoort=Z'),
    (1, 2, 1, 'grondsoort=K'),
    (2, 1, 1, 'dubbel'),
    (3, 4, 1, 'kleur=BR');

INSERT INTO weergavepatroon (weergavepatroonID, activexID, key, lijnkleur, lijndikte, lijntype, brush,
                             tekstkleur, achtergrondkleur, font, tekst) VALUES
    (1, NULL, 'Z', '255000000', 2, 'PS_DASH', 'HS_NONE', '000000255', '',
     '-13;0;0;0;700;0;0;0;Arial;0', 'zand'),
    (2, 112, 'K', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
    (3, NULL, 'BR', '999999999', 1, 'ps_solid', '', NULL, NULL, 'x', '');

INSERT INTO rorudoz (rorudozID, criteriumID, naam, omschrijving, versienr) VALUES
    (1, 1, 'Lithologie standaard', 'Standaard', 2),
    (2, 1, 'LITHOLOGIE STANDAARD', 'Dubbel', 0),
    (3, 3, 'Kleuren', 'Kleur', 1);

INSERT INTO rorudoz_eenheid_weergave (rorudozID, criteriumeenheidID, weergavepatroonID) VALUES
    (1, 1, 1),
    (1, 2, 2),
    (2, 1, 1),
    (3, 4, 3);

INSERT INTO boorstaattemplate (boorstaattemplateID, naam, templatexml) VALUES
    (1, 'Standaard rapport', '<boorstaat/>'),
    (2, 'standaard rapport', NULL);

INSERT INTO template (templateID, boorstaattemplateID, naam, omschrijving) VALUES
    (1, 1, 'standaard', 'Standaard profiel'),
    (2, NULL, 'Zonder rapport', 'Geen rapport'),
    (3, 1, 'STANDAARD', 'Dubbel');

-- Parameters refer to the local copies of ref_parameter (negated).
INSERT INTO parameter (templateID, parameterID, sequencenr, waarde1, waarde2) VALUES
    (1, -602, 1, '500', NULL),
    (1, -601, 1, 'True', NULL),
    (1, -606, 1, 'TRUE', NULL),
    (1, -201, 1, 'Koptekst#T#', NULL),
    (1, -203, 1, '-20;0;0;0;700;1;0;0;Courier New;0', NULL),
    (1, -1000, 2, 'Lagen', 'GRONDSOORT'),
    (1, -1000, 1, 'Lagen', 'KLEUR'),
    (1, -1001, 1, 'GRONDSOORT', 'Lithologie standaard'),
    (3, -602, 1, '999', NULL);

INSERT INTO parameter_activex (templateID, activexID, parametercode, waarde) VALUES
    (1, 130, 2003, 'Titel#T#een#N#twee'),
    (1, 130, 2009, 'onbekend'),
    (3, 130, 2002, '7');

INSERT INTO activex_setting (activexID, parametercode, waarde) VALUES
    (130, 3001, '12#T#'),
    (130, 3002, 'onbekend');
